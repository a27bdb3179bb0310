#pragma once
// The shape every record kind shares: a present flag, the text-conversion
// flag fixed when the object is built, the slot id, the kind's fields (the
// base `Fields`) and the modified flag.
//
// Every read and write first tests the id against the source's range and
// does nothing outside it. A read keeps the values it read; a write then
// writes only the fields changed since (all fields of an object never read
// from that source), and reports how many writes failed. The modified flag
// is cleared by a read, and by a write that went through whole.

#include <cstdint>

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
  GameRecord(std::int32_t id, bool convert, bool presentAtStart) : present(presentAtStart), id_(id), convert_(convert) {}

  // True when every field of the source could be read. Sets the present
  // flag by the kind's rule (Fields::InUse).
  bool ReadWith(ByteSource& source, const Layout<Fields>& layout) {
    if (source.Kind() != layout.source || !layout.HoldsId(id_)) return false;
    const bool whole = ReadFields(source, layout, id_, static_cast<Fields&>(*this), convert_);
    read_.Take(layout.source, *this);
    present = Fields::InUse();
    modified = false;
    return whole;
  }

  // The number of writes that failed (0 also when the id is outside the range).
  int WriteWith(ByteSource& source, const Layout<Fields>& layout) {
    if (source.Kind() != layout.source || !layout.HoldsId(id_)) return 0;
    const int failed =
        WriteFields(source, layout, id_, static_cast<Fields&>(*this), read_.Of(layout.source), convert_);
    if (failed == 0) {
      read_.Take(layout.source, *this);
      modified = false;
    }
    return failed;
  }

 private:
  std::int32_t id_;
  bool convert_;
  Snapshot<Fields> read_;
};

}  // namespace kelm::records
