#pragma once
// The shape every record kind shares: a present flag, the text-conversion
// flag fixed when the object is built, the slot id, the kind's fields (the
// base `Fields`), the modified flag, and the reads and writes through the
// kind's table of layouts (one a source that holds the kind).
//
// Every read and write first tests the id against the source's range and
// does nothing outside it. A read keeps the values it read; a write then
// writes only the fields changed since (all fields of an object never read
// from that source), and reports how many writes failed. The modified flag
// is cleared by a read, and by a write that went through whole.

#include <cstdint>
#include <span>

#include "records/byte_source.h"
#include "records/field.h"
#include "records/record_io.h"

namespace kelm::records {

template <class Fields>
class GameRecord : public Fields {
 public:
  bool present = false;
  bool modified = false;

  std::int32_t Id() const { return id_; }
  bool TextConversion() const { return convert_; }

 protected:
  // `layouts`: the kind's layout in each source that holds it, one a source
  // (static storage).
  GameRecord(std::int32_t id, bool convert, bool presentAtStart, std::span<const Layout<Fields>> layouts)
      : present(presentAtStart), id_(id), convert_(convert), layouts_(layouts) {}

  // A kind makes public (`using GameRecord::ReadFromSave, ...`) the pairs
  // of the sources it is held in. Reads return true when every field could
  // be read; writes return the number of writes that failed. A source of
  // another kind, or one the kind has no layout for, is left alone.
  bool ReadFromMemory(ByteSource& memory) { return ReadWith(memory, RecordSource::Memory); }
  int WriteToMemory(ByteSource& memory) { return WriteWith(memory, RecordSource::Memory); }
  bool ReadFromSave(ByteSource& save) { return ReadWith(save, RecordSource::Save); }
  int WriteToSave(ByteSource& save) { return WriteWith(save, RecordSource::Save); }
  bool ReadFromScenario(ByteSource& scenario) { return ReadWith(scenario, RecordSource::Scenario); }
  int WriteToScenario(ByteSource& scenario) { return WriteWith(scenario, RecordSource::Scenario); }
  bool ReadFromMake(ByteSource& make) { return ReadWith(make, RecordSource::NewGeneral); }
  int WriteToMake(ByteSource& make) { return WriteWith(make, RecordSource::NewGeneral); }
  bool ReadFromGlobal(ByteSource& global) { return ReadWith(global, RecordSource::GeneralGlobal); }
  int WriteToGlobal(ByteSource& global) { return WriteWith(global, RecordSource::GeneralGlobal); }

  // Sets the present flag by the kind's rule (Fields::InUse) and returns it.
  bool IsPresent() {
    present = Fields::InUse();
    return present;
  }

 private:
  const Layout<Fields>* LayoutIn(const ByteSource& source, RecordSource wanted) const {
    if (source.Kind() != wanted) return nullptr;
    for (const Layout<Fields>& layout : layouts_)
      if (layout.source == wanted) return layout.HoldsId(id_) ? &layout : nullptr;
    return nullptr;
  }

  // True when every field of the source could be read. Sets the present
  // flag by the kind's rule.
  bool ReadWith(ByteSource& source, RecordSource wanted) {
    const Layout<Fields>* layout = LayoutIn(source, wanted);
    if (!layout) return false;
    const bool whole = ReadTracked(source, *layout, id_, static_cast<Fields&>(*this), read_, convert_);
    present = Fields::InUse();
    modified = false;
    return whole;
  }

  // The number of writes that failed (0 also when the id is outside the range).
  int WriteWith(ByteSource& source, RecordSource wanted) {
    const Layout<Fields>* layout = LayoutIn(source, wanted);
    if (!layout) return 0;
    const int failed = WriteTracked(source, *layout, id_, static_cast<Fields&>(*this), read_, convert_);
    if (failed == 0) modified = false;
    return failed;
  }

  std::int32_t id_;
  bool convert_;
  std::span<const Layout<Fields>> layouts_;
  Snapshot<Fields> read_;
};

}  // namespace kelm::records
