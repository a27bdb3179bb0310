// The general dialog's previews: the portrait read from a synthetic
// portrait file (only whole, well-placed entries count, and only they are
// read), the bitmap made of it, the 3D part pictures by number and kind and
// their fit to the model type; in the dialog, a missing 3D folder shows
// empty pictures and a portrait file that fails says so once.
#include "editor/dialogs/general_previews.h"

#include "common/file_io.h"
#include "common/paths.h"
#include "common/settings_file.h"
#include "dialog_fixture.h"
#include "editor/dialogs/general_dialog.h"

namespace kelm::test {
namespace {

// Writes `value` little-endian, so 0x01020304 becomes the bytes 04 03 02 01 at at..at+3.
// `operator[]` does no bounds check, so at + 3 must already lie within `bytes`.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

// A portrait file with an index of `entries` numbers; each portrait given
// is put at the end, its pixels a pattern of its number.
struct PortraitFile {
  // The whole file image: the index sits at `kPortraitIndexAt` with 8 bytes per entry, and
  // portraits are appended after it.
  std::string bytes;
  // Zero-filled, so every entry reads as offset 0 and size 0 until it is set. 2000 entries make
  // the file `kPortraitIndexAt` + 16000 bytes long.
  explicit PortraitFile(int entries) : bytes(kPortraitIndexAt + static_cast<std::size_t>(entries) * 8, '\0') {}
  // Entry n holds a 32-bit offset and then a 32-bit size at `kPortraitIndexAt` + 8n, so n must be
  // below the entry count.
  void Entry(int number, std::uint32_t offset, std::uint32_t size) {
    PutU32(bytes, kPortraitIndexAt + static_cast<std::size_t>(number) * 8, offset);
    PutU32(bytes, kPortraitIndexAt + static_cast<std::size_t>(number) * 8 + 4, size);
  }
  static std::string Pixels(int number) {
    std::string pixels(kPortraitPixelBytes, '\0');
    // Byte i is (7i + number) mod 256; for portrait 5, bytes 0 and 1 are 5 and 12. Different
    // numbers therefore give different pixels, and a misplaced read shows up.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(number)) & 0xFF);
    return pixels;
  }
  void Portrait(int number) {
    // Points the entry at the current end of the file before appending, so the data lands exactly
    // where the index says.
    Entry(number, static_cast<std::uint32_t>(bytes.size()), kPortraitDataBytes);
    // The head is filler 'H' bytes; the expected bitmap checked below consists only of the made
    // header followed by these pixels.
    bytes += std::string(kPortraitHeadBytes, 'H') + Pixels(number);
  }
};

TEST(GeneralPreviews, BitmapHeaderMakesATopDownBitmap) {
  const std::string header = PortraitBitmapHeader();
  const std::uint8_t expected[] = {
      'B', 'M', 0x36, 0xA3, 0x02, 0x00, 0, 0, 0, 0, 54, 0, 0, 0,   // file size 172854, data at 54
      40, 0, 0, 0, 240, 0, 0, 0, 0x10, 0xFF, 0xFF, 0xFF,          // width 240, height -240
      1, 0, 24, 0, 0, 0, 0, 0, 0x00, 0xA3, 0x02, 0x00,            // planes, 24 bits, no compression, 172800
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  };
  // The sizes are compared first, so the loop never reads past either sequence.
  ASSERT_EQ(header.size(), sizeof expected);
  for (std::size_t i = 0; i < header.size(); ++i) EXPECT_EQ(static_cast<std::uint8_t>(header[i]), expected[i]) << i;
}

TEST(GeneralPreviews, OnlyWholeWellPlacedEntriesAreRead) {
  TempDir dir;
  // 2000 entries give index slots for numbers 0 to 1999.
  PortraitFile fce(2000);
  fce.Portrait(5);
  // An offset and size of 0 read as an absent portrait, not as a bad entry.
  fce.Entry(7, 0, 0);
  fce.Entry(8, 40000, static_cast<std::uint32_t>(kPortraitDataBytes - 1));
  fce.Entry(9, 0xFFFFFF00u, static_cast<std::uint32_t>(kPortraitDataBytes));  // far past the end
  // Offset plus size passes 2^32, and the entry must still count as bad.
  fce.Entry(10, 0xFFFFFF00u, 0xFFFFFFFFu);
  // Starts 100 bytes before the end of the file, so the data would run past it.
  fce.Entry(11, static_cast<std::uint32_t>(fce.bytes.size() - 100), static_cast<std::uint32_t>(kPortraitDataBytes));
  const std::string path = dir.file("Dorv8Face00.fce");
  WriteFileAtomically(path, fce.bytes);
  const PositionedFile file(path);
  const struct {
    int number;
    PortraitState state;
  } cases[] = {
      {5, PortraitState::kShown},     {7, PortraitState::kAbsent},    {8, PortraitState::kBadEntry},
      {9, PortraitState::kBadEntry},  {10, PortraitState::kBadEntry}, {11, PortraitState::kBadEntry},
      {1999, PortraitState::kAbsent}, {30000, PortraitState::kAbsent},  // past the file's end
      {-1, PortraitState::kAbsent},
  };
  for (const auto& c : cases) {
    const PortraitRead read = ReadPortrait(file, c.number);
    EXPECT_EQ(read.state, c.state) << c.number;
    // Only a shown portrait carries a bitmap; every other state leaves it empty.
    EXPECT_EQ(read.bitmap.empty(), c.state != PortraitState::kShown) << c.number;
  }
  EXPECT_EQ(ReadPortrait(file, 5).bitmap, PortraitBitmapHeader() + PortraitFile::Pixels(5));
}

TEST(GeneralPreviews, NumbersPathsAndFits) {
  const struct {
    int number, changed;
  } ages[] = {{5, 1005}, {1500, 500}, {2999, 1999}, {0, 1000}, {1000, 0}};
  // In these cases, numbers below 1000 gain 1000 and the others lose 1000: 5 becomes 1005, 1500
  // becomes 500, and 1000 becomes 0.
  for (const auto& a : ages) EXPECT_EQ(ChangedPortrait(a.number), a.changed) << a.number;

  // The path starts at the folder that holds the game exe. The tail keeps its backslashes and goes
  // through `NativePath`, as the Unix case shows.
  EXPECT_EQ(PortraitFilePath("C:\\Games\\三国\\DORV8QX.EXE"), NativePath("C:\\Games\\三国\\media\\face\\Dorv8Face00.fce"));
  EXPECT_EQ(PortraitFilePath("/opt/game/DORV8QX.EXE"), NativePath("/opt/game/media\\face\\Dorv8Face00.fce"));
  // With no exe path the result is the bare relative tail.
  EXPECT_EQ(PortraitFilePath(""), NativePath("media\\face\\Dorv8Face00.fce"));

  const struct {
    int number;
    PartKind kind;
    const char* file;
  } parts[] = {{10, PartKind::Head, "0A_Head.png"}, {127, PartKind::Shoe, "7F_Shoe.png"},
               {0, PartKind::Face, "00_Face.png"}, {-1, PartKind::Cape, "FFFFFFFF_Cape.png"},
               {3, PartKind::Hand, "03_Hand.png"}, {31, PartKind::Body, "1F_Body.png"}};
  // The file name is the part number in upper-case hex with at least two digits, and -1 appears as
  // its 32-bit form, FFFFFFFF.
  for (const auto& p : parts) EXPECT_EQ(PartPicturePath("/app", p.number, p.kind), NativePath("/app\\3D\\") + p.file);

  const struct {
    int number, modelItem;
    bool fits;
  } fits[] = {{10, 0, false}, {10, 2, true}, {13, 0, false}, {13, 1, true}, {0, 3, true},
              {0, 0, true},   {0, -1, false}, {-1, 2, true},  {-1, -1, true}, {127, 1, true}};
  // In these cases, part -1 fits every model item tried, and item -1 fits only part -1.
  for (const auto& f : fits) EXPECT_EQ(PartFits(f.number, f.modelItem), f.fits) << f.number << " " << f.modelItem;
}

TEST(GeneralPreviews, PartPicturesArePngFilesOfASmallSize) {
  TempDir dir;
  const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + "IHDR...";
  WriteFileAtomically(dir.file("a.png"), png);
  WriteFileAtomically(dir.file("b.png"), "GIF89a......");
  // The signature plus the filler exceeds `kPartPictureLimit`, so even a real PNG header gives
  // nothing.
  WriteFileAtomically(dir.file("c.png"), png + std::string(kPartPictureLimit, 'x'));
  EXPECT_EQ(ReadPartPicture(dir.file("a.png")), png);
  EXPECT_EQ(ReadPartPicture(dir.file("b.png")), "");
  EXPECT_EQ(ReadPartPicture(dir.file("c.png")), "");
  EXPECT_EQ(ReadPartPicture(dir.file("missing.png")), "");
  // A directory path also gives an empty result.
  EXPECT_EQ(ReadPartPicture(dir.str()), "");
}

struct Previews : DialogTest {
  TempDir gameDir;
  records::GeneralObject* general = nullptr;

  Previews() {
    editor.Source = EditorSource::Memory;
    general = &General(7, "关", "羽");
    // With a change age of 30, the second photo shows `ChangedPortrait(1500)`, which is 500.
    general->portrait = 1500;
    general->portraitChangeAge = 30;
    // `model3d[0]` is the model type item and `model3d[1]` = 13 is the head part. Bytes of 0xFF
    // read as part -1, which is why the cape picture is FFFFFFFF_Cape.png.
    general->model3d = {0, 13, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    editor.ListRecords();
  }
  void GameFolder(const PortraitFile& fce) {
    std::filesystem::create_directories(gameDir.path() / "media" / "face");
    WriteFileAtomically((gameDir.path() / "media" / "face" / "Dorv8Face00.fce").string(), fce.bytes);
    SettingsFile(main.AppDir).SetLine(0, (gameDir.path() / "DORV8QX.EXE").string());
  }
  bool OpenSeven(std::function<ModalResult(TEditorGeneralForm&)> act) {
    return Open<TEditorGeneralForm>(RecordList::General, 7, std::move(act));
  }
};

TEST_F(Previews, PortraitsOfBothAgesFromTheGameFolder) {
  PortraitFile fce(3000);
  fce.Portrait(1500);
  fce.Portrait(500);
  // Entry 1200 stays empty.
  fce.Entry(1200, 0, 0);
  GameFolder(fce);
  ASSERT_TRUE(OpenSeven([](TEditorGeneralForm& d) {
    EXPECT_TRUE(d.ImgPhoto1.visible);
    EXPECT_EQ(d.ImgPhoto1.bytes, PortraitBitmapHeader() + PortraitFile::Pixels(1500));
    EXPECT_TRUE(d.ImgPhoto2.visible);
    EXPECT_EQ(d.ImgPhoto2.bytes, PortraitBitmapHeader() + PortraitFile::Pixels(500));
    // With a change age of -1, the second photo stays hidden however the number changes.
    d.EdPhotoChange.SetValue(-1);
    d.EdPhotoID.SetValue(500);
    EXPECT_TRUE(d.ImgPhoto1.visible);
    EXPECT_FALSE(d.ImgPhoto2.visible);  // never changes
    d.EdPhotoID.SetValue(200);          // no portrait: the caption shows, no message
    EXPECT_FALSE(d.ImgPhoto1.visible);
    EXPECT_EQ(d.PnlPhoto1.Caption(), "没有头像");
    return ModalResult::Cancel;
  }));
  // A portrait that is absent brings no message.
  EXPECT_TRUE(ui.messages.empty());
}

// A portrait file that cannot be read is reported once for that file, not
// at every dialog; the panels say why they are empty.
TEST_F(Previews, AFailingPortraitFileSaysSoOnceAFile) {
  PortraitFile fce(3000);
  // Portrait 1500's entry passes 2^32, so the dialog opens with the first panel showing that the
  // portrait could not be read.
  fce.Entry(1500, 0xFFFFFF00u, 0xFFFFFFFFu);
  fce.Portrait(600);
  GameFolder(fce);
  // Opened twice, yet the file's message must come only once in all.
  for (int opened = 0; opened < 2; ++opened)
    ASSERT_TRUE(OpenSeven([](TEditorGeneralForm& d) {
      EXPECT_FALSE(d.ImgPhoto1.visible);
      EXPECT_EQ(d.PnlPhoto1.Caption(), kPortraitUnreadCaption);
      d.EdPhotoID.SetValue(1501);
      d.EdPhotoID.SetValue(1502);
      // After the bad entry and two empty ones, portrait 600 from the same file still shows.
      d.EdPhotoID.SetValue(600);
      EXPECT_TRUE(d.ImgPhoto1.visible);
      EXPECT_EQ(d.PnlPhoto1.Caption(), kNoPortraitCaption);
      return ModalResult::Cancel;
    }));
  EXPECT_EQ(ui.messages, std::vector<std::string>{kPortraitFileMessage});

  // No game folder known, or none there: one message for that file, then
  // the dialogs open without one.
  for (const std::string& game : {std::string(), (gameDir.path() / "elsewhere" / "DORV8QX.EXE").string()}) {
    ui.messages.clear();
    SettingsFile(main.AppDir).SetLine(0, game);
    // Three opens per setting, and still only one message for each.
    for (int opened = 0; opened < 3; ++opened)
      ASSERT_TRUE(OpenSeven([](TEditorGeneralForm& d) {
        EXPECT_EQ(d.PnlPhoto1.Caption(), kPortraitUnreadCaption);
        EXPECT_EQ(d.PnlPhoto2.Caption(), kPortraitUnreadCaption);
        // OK still writes the number even though no portrait could be read.
        d.EdPhotoID.SetValue(3);
        return ModalResult::Ok;
      }));
    EXPECT_EQ(ui.messages, std::vector<std::string>{kPortraitFileMessage}) << game;
  }
  EXPECT_EQ(general->portrait, 3);
}

TEST_F(Previews, PartsWithoutPicturesShowEmptyAndTheDialogOpens) {
  // The 3D folder exists, but only the head gets a PNG and the face gets a file that is not a PNG.
  std::filesystem::create_directories(std::filesystem::path(main.AppDir) / "3D");
  const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + "data";
  WriteFileAtomically(JoinAppPath(main.AppDir, "\\3D\\0D_Head.png"), png);
  WriteFileAtomically(JoinAppPath(main.AppDir, "\\3D\\00_Face.png"), "no picture");
  const records::GeneralFields stored = *general;
  ASSERT_TRUE(OpenSeven([&](TEditorGeneralForm& d) {
    // Each layer without a good file stays visible with no bytes, and that includes the face with
    // its file that is not a PNG.
    for (const PanelPicture* layer : {&d.Img3DCape, &d.Img3DShoe, &d.Img3DHand, &d.Img3DBody, &d.Img3DFace})
      EXPECT_TRUE(layer->visible && layer->bytes.empty()) << layer->file;
    EXPECT_EQ(d.Img3DHead.bytes, png);
    EXPECT_EQ(d.Img3DCape.file, JoinAppPath(main.AppDir, "\\3D\\FFFFFFFF_Cape.png"));
    // A part that does not fit the current model type gets the font colour 0x0000FF; a part that
    // fits gets 0x000000.
    EXPECT_EQ(d.Ed3DHead.FontColor(), 0x0000FF);  // part 13 is made for 1-娇小
    EXPECT_EQ(d.Ed3DCape.FontColor(), 0x000000);
    d.CbBx3DModelType.Choose(3);
    d.Ed3DFace.SetValue(1);  // made for type 0, which 3-特殊 fits
    EXPECT_EQ(d.Ed3DFace.FontColor(), 0x000000);
    EXPECT_EQ(d.Img3DFace.file, JoinAppPath(main.AppDir, "\\3D\\01_Face.png"));
    // The face is set back to its stored 0, so after OK only the model type differs.
    d.Ed3DFace.SetValue(0);
    return ModalResult::Ok;
  }));
  records::GeneralFields expected = stored;
  // Choosing item 3 stores 3 in the model type byte; every other field matches the stored copy.
  expected.model3d[0] = 3;
  EXPECT_EQ(static_cast<const records::GeneralFields&>(*general), expected);
}

}  // namespace
}  // namespace kelm::test
