#pragma once
// The bindings most fields use, by the control that shows them. `access`
// names the field: a data member pointer (&records::CityFields::money) or a
// function that returns a reference to it ([](auto& r) -> auto& { return
// r.abilities[0]; }), called with a const and a non-const record.
//
//   table.Add(SpinField<City>(dialog, "money", EdMoney, &records::CityFields::money));
//   table.Add(TextField<City>("name", EdName, &records::CityFields::name));
//   table.Add(ChoiceField<City>("corps", corps, &records::CityFields::corps));
//   table.Add(CheckField<City>("plague", CkBxStatPlag, [](auto& r) -> auto& { return r.stateFlags[0]; }));

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "common/gbk.h"
#include "editor/dialogs/choice_box.h"
#include "editor/dialogs/field_binding.h"
#include "editor/dialogs/record_dialog.h"

namespace kelm {

// A number in a spin edit, widened to show a stored value beyond its bounds.
template <class Record, class Access>
FieldBinding<Record> SpinField(TRecordDialog& dialog, std::string field, TSpinEdit& spin, Access access) {
  return Bind<Record, std::int64_t>(
      std::move(field), {&spin},
      [&dialog, &spin, access](const Record& r) { dialog.ShowValue(spin, std::invoke(access, r)); },
      [&spin] { return static_cast<std::int64_t>(spin.Value()); },
      [access](Record& r, const std::int64_t& v) {
        auto& target = std::invoke(access, r);
        target = static_cast<std::remove_reference_t<decltype(target)>>(v);
      });
}

// A GBK text of the record in an edit (UTF-8); the edit's own limit cuts
// what the user types.
template <class Record, class Access>
FieldBinding<Record> TextField(std::string field, TEdit& edit, Access access) {
  return Bind<Record, std::string>(
      std::move(field), {&edit}, [&edit, access](const Record& r) { edit.SetText(Utf8FromGbk(std::invoke(access, r))); },
      [&edit] { return GbkFromUtf8(edit.Text()); },
      [access](Record& r, const std::string& v) { std::invoke(access, r) = v; });
}

// The same in a memo: its whole text, line breaks included.
template <class Record, class Access>
FieldBinding<Record> MemoField(std::string field, TMemo& memo, Access access) {
  return Bind<Record, std::string>(
      std::move(field), {&memo}, [&memo, access](const Record& r) { memo.SetText(Utf8FromGbk(std::invoke(access, r))); },
      [&memo] { return GbkFromUtf8(memo.Text()); },
      [access](Record& r, const std::string& v) { std::invoke(access, r) = v; });
}

// A flag in a check box.
template <class Record, class Access>
FieldBinding<Record> CheckField(std::string field, TCheckBox& box, Access access) {
  return Bind<Record, bool>(
      std::move(field), {&box}, [&box, access](const Record& r) { box.SetChecked(std::invoke(access, r) != 0); },
      [&box] { return box.Checked(); },
      [access](Record& r, const bool& v) {
        auto& target = std::invoke(access, r);
        target = static_cast<std::remove_reference_t<decltype(target)>>(v ? 1 : 0);
      });
}

// A number chosen in a choice box (choice_box.h).
template <class Record, class Access>
FieldBinding<Record> ChoiceField(std::string field, ChoiceBox& choice, Access access) {
  return Bind<Record, std::int32_t>(
      std::move(field), {&choice.Box},
      [&choice, access](const Record& r) { choice.Show(static_cast<std::int32_t>(std::invoke(access, r))); },
      [&choice] { return choice.Value(); },
      [access](Record& r, const std::int32_t& v) {
        auto& target = std::invoke(access, r);
        target = static_cast<std::remove_reference_t<decltype(target)>>(v);
      });
}

// An item of a combo box with fixed items, item r standing for r + first;
// set the items before the binding is made.
template <class Record, class Access>
FieldBinding<Record> ItemField(std::string field, TComboBox& box, Access access, std::int32_t first = 0) {
  auto choice = std::make_shared<ChoiceBox>(box);
  choice->SetCountedRows(box.Items(), first);
  return Bind<Record, std::int32_t>(
      std::move(field), {&box},
      [choice, access](const Record& r) { choice->Show(static_cast<std::int32_t>(std::invoke(access, r))); },
      [choice] { return choice->Value(); },
      [access](Record& r, const std::int32_t& v) {
        auto& target = std::invoke(access, r);
        target = static_cast<std::remove_reference_t<decltype(target)>>(v);
      });
}

// A signed year as its magnitude in a spin edit and a sign button that is
// down before the common era (caption "BC", else "AD").
template <class Record, class Access>
FieldBinding<Record> YearField(TRecordDialog& dialog, std::string field, TSpinEdit& year, TSpeedButton& sign,
                               Access access) {
  return Bind<Record, std::int64_t>(
      std::move(field), {&year},
      [&dialog, &year, &sign, access](const Record& r) {
        const std::int64_t value = std::invoke(access, r);
        dialog.ShowValue(year, value < 0 ? -value : value);
        sign.SetDown(value < 0);
      },
      [&year, &sign] { return sign.Down() ? -static_cast<std::int64_t>(year.Value()) : year.Value(); },
      [access](Record& r, const std::int64_t& v) { std::invoke(access, r) = static_cast<std::int32_t>(v); });
}

// The caption of a year's sign button.
inline const char* SignCaption(const TSpeedButton& sign) { return sign.Down() ? "BC" : "AD"; }

}  // namespace kelm
