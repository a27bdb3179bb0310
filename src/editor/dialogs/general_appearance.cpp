/*
 * Binds a general's portrait numbers and twelve 3D model bytes to the appearance page's controls,
 * and draws the portrait and figure previews from them. The dialog's constructor calls
 * SetAppearanceItems first, then WatchAppearance, and BindAppearance runs from inside BindFields.
 * The fixed items must already be in the weapon and mount boxes when BindAppearance runs, because
 * Model3DItem copies them at that point. Each 3D byte is stored unsigned and read back signed, so
 * -1 is kept as 0xFF. DrawPreviews redraws everything from the edits' current values once a record
 * is shown.
 */
#include "editor/dialogs/general_appearance.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/settings_file.h"
#include "editor/dialogs/field_kinds.h"
#include "editor/dialogs/general_dialog.h"
#include "editor/editor_form.h"
#include "form/main_form.h"

namespace kelm {
namespace {

using records::GeneralFields;
using records::GeneralObject;
using G = GeneralObject;

// The part number's font colours: black when PartFits accepts the part for the current model type,
// kRed when it does not.
constexpr std::int64_t kBlack = 0x000000;
constexpr std::int64_t kRed = 0x0000FF;

// The general global data file holds no portrait and no figure.
constexpr SourceSet kNotInGlobal{EditorSource::GeneralGlobal};

using Items = std::vector<std::string>;
const Items kModelTypeItems{"0-普通", "1-娇小", "2-壮硕", "3-特殊"};
const Items kWeaponLItems{"无", "-无效-", "-无效-", "-无效-", "-无效-", "-无效-", "-无效-", "拐杖"};
const Items kWeaponRItems{"无", "枪", "蛇矛", "青龙刀", "方天画戟", "箭", "扇", "-无效-"};
const Items kHorseItems{"普通马", "赤兔马", "的卢", "绝影", "爪黄飞电", "大宛马"};

// The 3D bytes in the record's order.
enum Model3D { kModelType, kHead, kFace, kBody, kCape, kWrist, kShoes, kQuiver, kOther, kWeaponL, kWeaponR, kMount };
// Reading counts any of these four bytes as a quiver. Writing only ever produces 11, 20 or -1, so
// a record holding 58 or 61 shows as checked and is rewritten as 11 or 20 if the field is saved.
constexpr std::array<int, 4> kQuiverBytes{11, 20, 58, 61};

// A 3D byte as the signed number it is.
std::int32_t Signed3D(const G& g, Model3D at) { return static_cast<std::int8_t>(g.model3d[at]); }
// The cast keeps only the low byte: -1 is stored as 0xFF, and Signed3D reads it back as -1.
void Put3D(G& g, Model3D at, std::int64_t value) { g.model3d[at] = static_cast<std::uint8_t>(value); }

// The spin's value goes into the byte unchanged, so only -128..255 survives the cast intact.
FieldBinding<G> Model3DSpin(TRecordDialog& dialog, std::string field, TSpinEdit& spin, Model3D at) {
  return Bind<G, std::int64_t>(
      std::move(field), {&spin}, [&dialog, &spin, at](const G& g) { dialog.ShowValue(spin, Signed3D(g, at)); },
      [&spin] { return static_cast<std::int64_t>(spin.Value()); },
      [at](G& g, const std::int64_t& v) { Put3D(g, at, v); });
}

// The choice box shows the signed byte and writes back its own value. Its row mapping is whatever
// SetAppearanceItems gave it.
FieldBinding<G> Model3DChoice(std::string field, ChoiceBox& choice, Model3D at) {
  return Bind<G, std::int32_t>(
      std::move(field), {&choice.Box}, [&choice, at](const G& g) { choice.Show(Signed3D(g, at)); },
      [&choice] { return choice.Value(); }, [at](G& g, const std::int32_t& v) { Put3D(g, at, v); });
}

// A 3D byte as an item of fixed items, item r standing for r - 1.
FieldBinding<G> Model3DItem(std::string field, TComboBox& box, Model3D at) {
  // The ChoiceBox is shared by the show and read lambdas and must outlive this function. Each
  // lambda holds a copy of the shared_ptr, so the box lives as long as the binding does.
  auto choice = std::make_shared<ChoiceBox>(box);
  // The items are copied here, so the box must already be filled. For kWeaponRItems, "无" (row 0)
  // writes -1 and "方天画戟" (row 4) writes 3.
  choice->SetCountedRows(box.Items(), -1);
  return Bind<G, std::int32_t>(
      std::move(field), {&box}, [choice, at](const G& g) { choice->Show(Signed3D(g, at)); },
      [choice] { return choice->Value(); }, [at](G& g, const std::int32_t& v) { Put3D(g, at, v); });
}

}  // namespace

// Fills the model type, weapon and mount boxes with their fixed items, and gives the model type
// choice its rows.
void SetAppearanceItems(TEditorGeneralForm& dialog) {
  const std::pair<TComboBox*, const Items*> fixed[] = {
      {&dialog.CbBx3DModelType, &kModelTypeItems},
      {&dialog.CbBx3DWeaponL, &kWeaponLItems},
      {&dialog.CbBx3DWeaponR, &kWeaponRItems},
      {&dialog.CbBx3DHorse, &kHorseItems},
  };
  for (const auto& [box, items] : fixed) box->SetItems(*items);
  dialog.ModelTypeChoice.SetCountedRows(kModelTypeItems);
}

// Each handler holds a pointer to the dialog, and each part handler holds its own edit, so one
// Ed3DPartChange serves all six part edits.
void WatchAppearance(TEditorGeneralForm& dialog) {
  TEditorGeneralForm* d = &dialog;
  dialog.EdPhotoID.OnChange = [d] { d->EdPhotoIDChange(); };
  for (const TEditorGeneralForm::PartLayer& layer : dialog.PartLayers())
    layer.edit->OnChange = [d, edit = layer.edit] { d->Ed3DPartChange(*edit); };
  for (TPanel* photo : {&dialog.PnlPhoto1, &dialog.PnlPhoto2}) {
    photo->SetWidth(120);
    photo->SetHeight(120);
  }
  dialog.Pnl3DModel.SetWidth(168);
  dialog.Pnl3DModel.SetHeight(280);
}

// The portrait and its change age take part in multi-record edits. Every 3D byte is marked
// NotInMultiEdit and stays out of them.
void BindAppearance(TEditorGeneralForm& dialog) {
  TRecordDialog& d = dialog;
  auto& b = dialog.Bindings;
  TEditorGeneralForm* f = &dialog;
  b.Add(SpinField<G>(d, "portrait", f->EdPhotoID, &GeneralFields::portrait)).DisabledBy(kNotInGlobal);
  b.Add(SpinField<G>(d, "portraitChangeAge", f->EdPhotoChange, &GeneralFields::portraitChangeAge))
      .DisabledBy(kNotInGlobal);
  b.Add(Model3DChoice("modelType", f->ModelTypeChoice, kModelType)).DisabledBy(kNotInGlobal).NotInMultiEdit();
  const std::pair<TSpinEdit*, Model3D> parts[] = {{&f->Ed3DHead, kHead}, {&f->Ed3DFace, kFace},
                                                  {&f->Ed3DBody, kBody}, {&f->Ed3DCape, kCape},
                                                  {&f->Ed3DHand, kWrist}, {&f->Ed3DShoe, kShoes}};
  // Field names come from the enum value: kHead gives "model3d1", kShoes gives "model3d6".
  for (const auto& [spin, at] : parts)
    b.Add(Model3DSpin(d, "model3d" + std::to_string(at), *spin, at)).DisabledBy(kNotInGlobal).NotInMultiEdit();
  // The quiver goes back as the model type's own (11 for 1-娇小, else 20).
  b.Add(Bind<G, std::int32_t>(
            "quiver", {&f->CkBx3DArrow},
            [f](const G& g) {
              // The box is checked only when the stored byte is one of kQuiverBytes. When the box
              // is unchecked, -1 is written back.
              const std::int32_t quiver = Signed3D(g, kQuiver);
              f->CkBx3DArrow.SetChecked(std::find(kQuiverBytes.begin(), kQuiverBytes.end(), quiver) !=
                                        kQuiverBytes.end());
            },
            [f] { return f->CkBx3DArrow.Checked() ? (f->ModelTypeChoice.Value() == 1 ? 11 : 20) : -1; },
            [](G& g, const std::int32_t& v) { Put3D(g, kQuiver, v); }))
      .DisabledBy(kNotInGlobal)
      .NotInMultiEdit();
  // The box is checked only for a stored 0. Any other byte shows unchecked, and saving it writes
  // -1.
  b.Add(Bind<G, std::int32_t>(
            "otherPart", {&f->CkBx3DOther}, [f](const G& g) { f->CkBx3DOther.SetChecked(Signed3D(g, kOther) == 0); },
            [f] { return f->CkBx3DOther.Checked() ? 0 : -1; }, [](G& g, const std::int32_t& v) { Put3D(g, kOther, v); }))
      .DisabledBy(kNotInGlobal)
      .NotInMultiEdit();
  b.Add(Model3DItem("weaponLeft", f->CbBx3DWeaponL, kWeaponL)).DisabledBy(kNotInGlobal).NotInMultiEdit();
  b.Add(Model3DItem("weaponRight", f->CbBx3DWeaponR, kWeaponR)).DisabledBy(kNotInGlobal).NotInMultiEdit();
  b.Add(Model3DItem("mount", f->CbBx3DHorse, kMount)).DisabledBy(kNotInGlobal).NotInMultiEdit();
}

// When KeepInBounds reports true, the handler stops without marking the edit or redrawing.
void TEditorGeneralForm::EdPhotoIDChange() {
  if (KeepInBounds(EdPhotoID)) return;
  ChangedMark(EdPhotoID);
  DrawPortrait();
}

// Both pictures are cleared first, so an open failure, a bad entry or an unshown number leaves the
// panels empty. The portrait file path comes from the first line of the settings file in the
// program folder. The second picture is drawn only when the change age is not -1, using
// ChangedPortrait's number. The message is shown again only when the path differs from the one
// last reported to the editor.
void TEditorGeneralForm::DrawPortrait() {
  ImgPhoto1 = PanelPicture{};
  ImgPhoto2 = PanelPicture{};
  const std::string path = PortraitFilePath(SettingsFile(Editor.Main.AppDir).Line(0));
  const PositionedFile file(path);
  bool failed = !file.IsOpen();
  const auto show = [&](PanelPicture& picture, int number) {
    PortraitRead read = ReadPortrait(file, number);
    failed = failed || read.state == PortraitState::kBadEntry;
    if (read.state != PortraitState::kShown) return;
    picture.bytes = std::move(read.bitmap);
    picture.visible = true;
    picture.file = path;
  };
  if (!failed) {
    show(ImgPhoto1, EdPhotoID.Value());
    if (EdPhotoChange.Value() != -1) show(ImgPhoto2, ChangedPortrait(EdPhotoID.Value()));
  }
  // The panels say why they are empty; the message comes once for a file,
  // not at every number typed or every general opened.
  for (TPanel* photo : {&PnlPhoto1, &PnlPhoto2}) photo->SetCaption(failed ? kPortraitUnreadCaption : kNoPortraitCaption);
  PnlPhoto1.Changed.Emit();
  PnlPhoto2.Changed.Emit();
  if (failed && Editor.PortraitFileReported != path) {
    Editor.PortraitFileReported = path;
    Tell(kPortraitFileMessage);
  }
}

// Pairs each part edit with its picture and part kind. Ed3DPartChange uses this to find an edit's
// picture, and DrawPreviews uses it to visit every part.
std::array<TEditorGeneralForm::PartLayer, 6> TEditorGeneralForm::PartLayers() {
  return {{{&Ed3DHead, &Img3DHead, PartKind::Head},
           {&Ed3DFace, &Img3DFace, PartKind::Face},
           {&Ed3DBody, &Img3DBody, PartKind::Body},
           {&Ed3DHand, &Img3DHand, PartKind::Hand},
           {&Ed3DShoe, &Img3DShoe, PartKind::Shoe},
           {&Ed3DCape, &Img3DCape, PartKind::Cape}}};
}

// The colour is judged against the model type chosen at this moment. The picture is marked visible
// even when the read returns nothing. The model panel is told to repaint once per call.
void TEditorGeneralForm::Ed3DPartChange(TSpinEdit& part) {
  if (KeepInBounds(part)) return;
  const int number = part.Value();
  part.SetFontColor(PartFits(number, ModelTypeChoice.Value()) ? kBlack : kRed);
  for (const PartLayer& layer : PartLayers()) {
    if (layer.edit != &part) continue;
    layer.picture->file = PartPicturePath(Editor.Main.AppDir, number, layer.kind);
    layer.picture->bytes = ReadPartPicture(layer.picture->file);  // a missing picture shows nothing
    layer.picture->visible = true;
  }
  Pnl3DModel.Changed.Emit();
}

// Running each part's change handler reloads and recolours all six part layers from the edits'
// current values.
void TEditorGeneralForm::DrawPreviews() {
  DrawPortrait();
  for (const PartLayer& layer : PartLayers()) Ed3DPartChange(*layer.edit);
}

}  // namespace kelm
