#pragma once
// A record dialog's table of field bindings: per record field the controls
// that show it, how it is shown and taken back, the sources that do not hold
// it and whether the multi-record edit applies it. Filling, OK and the
// multi-record edit all run from the one table.
//
//   FieldBindings<records::CityObject> table;
//   table.Add(SpinField<records::CityObject>(dialog, "money", EdMoney, &records::CityFields::money));
//   table.Add(CheckField<records::CityObject>("trained", CkBxTrain, &records::CityFields::trained))
//       .DisabledBy({EditorSource::Scenario});
//
//   table.Fill(city);                  // shows each field in table order
//   table.Disable(editor.Source);      // the controls of fields the source lacks
//   if (dialog.ShowModal() == ModalResult::Ok) table.Commit(city);
//
// Commit writes a field only when what its controls give back differs from
// what they gave right after Fill, so a dialog closed with OK and no change
// leaves the record as it was, byte for byte, whatever the controls can
// show. A field whose value is made of several controls (a year and its
// sign) is one binding: its take reads them all.
//
// The multi-record edit shows the dialog unfilled, sets Loaded and then
// applies every multi-edit binding one of whose controls the user marked
// (ApplyMarked), to each selected record.

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor_form.h"
#include "form/controls.h"

namespace kelm {

class TRecordDialog;

// A set of data sources.
class SourceSet {
 public:
  constexpr SourceSet() = default;
  constexpr SourceSet(std::initializer_list<EditorSource> sources) {
    for (EditorSource source : sources) bits_ |= Bit(source);
  }
  constexpr bool Has(EditorSource source) const { return (bits_ & Bit(source)) != 0; }
  constexpr SourceSet operator|(SourceSet other) const {
    SourceSet both;
    both.bits_ = bits_ | other.bits_;
    return both;
  }

 private:
  static constexpr unsigned Bit(EditorSource source) { return 1u << static_cast<unsigned>(source); }
  unsigned bits_ = 0;
};

template <class Record>
struct FieldBinding {
  std::string field;                // the record field, as the record names it
  std::vector<TControl*> controls;  // marked and disabled together
  SourceSet disabledBy;             // the sources that do not hold the field
  bool multi = true;                // whether the multi-record edit applies it
  std::function<void(const Record&)> show;
  // What the controls give back, kept by the binding: remember it now;
  // whether it differs since; store it into a record.
  std::function<void()> remember;
  std::function<bool()> changed;
  std::function<void(Record&)> store;
  // The multi-record edit's own rule for the field, when it has one: run
  // for every record instead of storing the value of a marked control.
  std::function<void(Record&)> apply;

  FieldBinding& DisabledBy(SourceSet sources) {
    disabledBy = sources;
    return *this;
  }
  FieldBinding& NotInMultiEdit() {
    multi = false;
    return *this;
  }
  FieldBinding& AppliedBy(std::function<void(Record&)> rule) {
    apply = std::move(rule);
    return *this;
  }
};

// A binding from its parts: `take` gives what the controls show now (a value
// with ==), `put` stores such a value into a record.
template <class Record, class Value>
FieldBinding<Record> Bind(std::string field, std::vector<TControl*> controls, std::function<void(const Record&)> show,
                          std::function<Value()> take, std::function<void(Record&, const Value&)> put) {
  auto kept = std::make_shared<std::optional<Value>>();
  FieldBinding<Record> binding;
  binding.field = std::move(field);
  binding.controls = std::move(controls);
  binding.show = std::move(show);
  binding.remember = [kept, take] { *kept = take(); };
  binding.changed = [kept, take] { return !kept->has_value() || !(take() == **kept); };
  binding.store = [take, put](Record& record) { put(record, take()); };
  return binding;
}

template <class Record>
class FieldBindings {
 public:
  // The binding stays where it is while others are added.
  FieldBinding<Record>& Add(FieldBinding<Record> binding) {
    bindings_.push_back(std::move(binding));
    return bindings_.back();
  }
  const std::deque<FieldBinding<Record>>& All() const { return bindings_; }
  // The binding of a field; null when there is none.
  const FieldBinding<Record>* Find(const std::string& field) const {
    for (const auto& binding : bindings_)
      if (binding.field == field) return &binding;
    return nullptr;
  }

  // Shows every field in table order, then remembers what each gives back.
  void Fill(const Record& record) {
    for (auto& binding : bindings_) binding.show(record);
    Remember();
  }
  void Remember() {
    for (auto& binding : bindings_) binding.remember();
  }

  // Stores the fields whose controls give back something else than after
  // Fill; the number of fields stored.
  int Commit(Record& record) const {
    int stored = 0;
    for (const auto& binding : bindings_) {
      if (!binding.changed()) continue;
      binding.store(record);
      ++stored;
    }
    return stored;
  }

  // Stores every multi-edit field one of whose controls is marked (a field
  // with a rule of its own runs it); the number of fields stored or run.
  template <class Marks>
  int ApplyMarked(Record& record, const Marks& dialog) const {
    int stored = 0;
    for (const auto& binding : bindings_) {
      if (!binding.multi) continue;
      if (binding.apply) {
        binding.apply(record);
        ++stored;
        continue;
      }
      bool marked = false;
      for (const TControl* control : binding.controls) marked = marked || dialog.Marked(*control);
      if (!marked) continue;
      binding.store(record);
      ++stored;
    }
    return stored;
  }

  // Disables the controls of the fields that `source` does not hold.
  void Disable(EditorSource source) const {
    for (const auto& binding : bindings_)
      if (binding.disabledBy.Has(source))
        for (TControl* control : binding.controls) control->SetEnabled(false);
  }
  // The same, and the controls of the fields the multi-record edit never
  // writes.
  void DisableForMultiEdit(EditorSource source) const {
    Disable(source);
    for (const auto& binding : bindings_)
      if (!binding.multi)
        for (TControl* control : binding.controls) control->SetEnabled(false);
  }

 private:
  std::deque<FieldBinding<Record>> bindings_;
};

}  // namespace kelm
