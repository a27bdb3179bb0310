// The window's views join this library as they land.
