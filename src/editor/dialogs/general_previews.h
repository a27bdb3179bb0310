#pragma once
// What the general dialog previews: the portrait from the game's portrait
// file and the 3D figure from one picture per part in the program's "\3D\"
// folder. Pure functions of files and numbers; the dialog shows the results
// in its panels (PanelPicture).
//
// Portrait file (the game folder's media\face\Dorv8Face00.fce): at 8820 an
// index of 8-byte entries (data offset, data size; little-endian), entry n
// for portrait n. A portrait's data is a 24-byte head and 240 x 240 pixels
// of blue, green, red, rows from the top. Only an entry of exactly that
// size whose data lies within the file counts; only its bytes are read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kelm {

class PositionedFile;

inline constexpr const char* kNoPortraitCaption = "没有头像";
inline constexpr const char* kPortraitUnreadCaption = "未能读取头像文件";
inline constexpr const char* kPortraitFileMessage =
    "未能正确读取头像文件Dorv8Face00.fce，请至少用一键加载打开一次游戏！";
inline constexpr const char* kPortraitFile = "media\\face\\Dorv8Face00.fce";

inline constexpr int kPortraitSide = 240;
inline constexpr std::uint64_t kPortraitIndexAt = 8820;
inline constexpr std::size_t kPortraitEntryBytes = 8;
inline constexpr std::size_t kPortraitHeadBytes = 24;
inline constexpr std::size_t kPortraitPixelBytes = 240 * 240 * 3;
inline constexpr std::size_t kPortraitDataBytes = kPortraitHeadBytes + kPortraitPixelBytes;  // 172,824
inline constexpr std::size_t kBitmapHeaderBytes = 54;
// A part picture larger than this is no part picture.
inline constexpr std::size_t kPartPictureLimit = 1u << 20;

// A picture a panel shows over its caption; bytes of a picture file (PNG)
// or of a bitmap. Hidden, the panel's caption shows; shown without bytes
// that load, the panel is empty.
struct PanelPicture {
  std::string bytes;
  bool visible = false;
  std::string file;  // where the bytes were read from, for the record
};

// The game folder's portrait file: the game executable's path (settings
// line 0) cut after its last separator, then kPortraitFile, as a native
// path. With no separator the name alone (the current directory).
std::string PortraitFilePath(const std::string& gameExecutable);

// The portrait of another age: n + 1000 below 1000, else n - 1000.
int ChangedPortrait(int number);

// The 54-byte header that makes the pixels a Windows bitmap (top-down).
std::string PortraitBitmapHeader();

enum class PortraitState {
  kShown,    // bitmap holds the header and the pixels
  kAbsent,   // the entry's size is 0, or it lies beyond the file's end
  kBadEntry  // a size other than 172,824, or data beyond the file's end
};
struct PortraitRead {
  PortraitState state = PortraitState::kAbsent;
  std::string bitmap;
};
PortraitRead ReadPortrait(const PositionedFile& file, int number);

// The six kinds of 3D part, in the order of their files' names.
enum class PartKind { Head, Face, Body, Hand, Shoe, Cape };

// AppDir + "\3D\" + the number in upper-case hexadecimal of at least two
// digits (a negative number as its 32-bit pattern) + "_Head.png" and so on,
// as a native path.
std::string PartPicturePath(const std::string& appDir, int number, PartKind kind);

// Whether part `number` is made for the model type of item `modelItem`
// (taken modulo 3 with its sign; no selection is -1). A negative part
// fits every type.
bool PartFits(int number, int modelItem);

// The file's bytes when it holds a PNG picture of at most
// kPartPictureLimit bytes; empty otherwise (missing, too large, no PNG).
std::string ReadPartPicture(const std::string& path);

bool LooksLikePng(const std::string& bytes);

}  // namespace kelm
