#pragma once
// Reading and writing a record's fields through its layout in one source.
//
// A block is read in one call over the bytes its fields span, then decoded;
// when that call could not read it all, each field it missed is read on its
// own, and a field whose bytes still cannot be read keeps its member's value. A write
// puts only the fields whose bytes differ from what the values last read
// from this source would give (every field when there are none), in one
// batched call per block; fields that keep some of the source's bits are
// merged into bytes read just before.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "records/byte_source.h"
#include "records/field.h"

namespace kelm::records {

namespace detail {

// Small blocks on the stack, larger ones on the heap.
class Scratch {
 public:
  std::span<std::uint8_t> Take(std::size_t size) {
    if (size <= small_.size()) return {small_.data(), size};
    large_.resize(size);
    return large_;
  }

 private:
  std::array<std::uint8_t, 512> small_;
  std::vector<std::uint8_t> large_;
};

template <class F>
bool Covered(const Field<F>& f, int k, std::uint32_t begin, std::size_t got) {
  const auto within = [&](std::uint32_t at, std::uint32_t width) { return at - begin + width <= got; };
  return within(f.At(k), f.width) && (f.tailWidth == 0 || within(f.tailOffset, f.tailWidth));
}

template <class F>
void Gather(const Field<F>& f, int k, const std::uint8_t* block, std::uint32_t begin, std::uint8_t* out) {
  std::copy_n(block + (f.At(k) - begin), f.width, out);
  if (f.tailWidth != 0) std::copy_n(block + (f.tailOffset - begin), f.tailWidth, out + f.width);
}

template <class F>
void Scatter(const Field<F>& f, int k, const std::uint8_t* in, std::uint8_t* block, std::uint32_t begin) {
  std::copy_n(in, f.width, block + (f.At(k) - begin));
  if (f.tailWidth != 0) std::copy_n(in + f.width, f.tailWidth, block + (f.tailOffset - begin));
}

template <class F>
void Encode(const Field<F>& f, const F& fields, int k, std::uint8_t* out, bool convert) {
  f.codec.encode(fields, f.firstElement + k, {out, f.Bytes()}, convert);
}

}  // namespace detail

// Reads record `id`; true when every field's bytes could be read.
template <class F>
bool ReadFields(ByteSource& source, const Layout<F>& layout, std::int32_t id, F& fields, bool convert) {
  bool whole = true;
  for (const Block<F>& block : layout.blocks) {
    const std::int32_t index = id + block.shift;
    if (!block.table.Holds(index)) continue;
    const Extent e = block.extent;
    const std::size_t size = e.end - e.begin;
    const std::uint64_t at = block.table.At(index) + e.begin;
    // Bytes the source holds are decoded where they lie.
    const std::span<const std::uint8_t> view = source.View(at, size);
    if (view.size() == size && block.decodeAll) {
      block.decodeAll(fields, view.data(), convert);
      continue;
    }
    detail::Scratch scratch;
    const std::uint8_t* data = view.data();
    std::size_t got = size;
    if (view.size() != size) {
      const std::span<std::uint8_t> bytes = scratch.Take(size);
      got = source.Read(at, bytes);
      data = bytes.data();
    }
    if (got == size && block.decodeAll) {
      block.decodeAll(fields, data, convert);
      continue;
    }
    // Part of the block could not be read (a source may answer a call that
    // crosses an unreadable page with nothing at all): the fields the read
    // covered from its bytes, every other one by a read of its own.
    const auto readAlone = [&](std::uint32_t offset, std::uint32_t width, std::uint8_t* out) {
      return source.Read(block.table.At(index) + offset, {out, width}) == width;
    };
    for (const Field<F>& f : block.fields) {
      if (!f.codec.decode || (f.when && !f.when(fields))) continue;
      if (f.tailWidth != 0) {
        std::array<std::uint8_t, kMaxFieldBytes> joined;
        if (detail::Covered(f, 0, e.begin, got)) {
          detail::Gather(f, 0, data, e.begin, joined.data());
        } else if (!readAlone(f.At(0), f.width, joined.data()) ||
                   !readAlone(f.tailOffset, f.tailWidth, joined.data() + f.width)) {
          whole = false;
          continue;
        }
        f.codec.decode(fields, joined.data(), 1, 0, f.firstElement, f.Bytes(), convert);
      } else {
        for (int k = 0; k < f.count; ++k) {
          std::array<std::uint8_t, kMaxFieldBytes> alone;
          const std::uint8_t* bytes = data + (f.At(k) - e.begin);
          if (!detail::Covered(f, k, e.begin, got)) {
            if (!readAlone(f.At(k), f.width, alone.data())) {
              whole = false;
              continue;
            }
            bytes = alone.data();
          }
          f.codec.decode(fields, bytes, 1, 0, f.firstElement + k, f.width, convert);
        }
      }
    }
  }
  if (layout.afterRead) layout.afterRead(fields);
  return whole;
}

// Writes record `id`; `before` holds the values last read from this source
// (null: write every field). Returns the number of writes that failed.
template <class F>
int WriteFields(ByteSource& source, const Layout<F>& layout, std::int32_t id, F& fields, const F* before,
                bool convert) {
  if (layout.beforeWrite) layout.beforeWrite(fields);
  int failed = 0;
  for (const Block<F>& block : layout.blocks) {
    const std::int32_t index = id + block.shift;
    if (!block.table.Holds(index)) continue;
    const Extent e = block.extent;
    const std::size_t size = e.end - e.begin;

    struct Pending {
      const Field<F>* field;
      int k;
    };
    std::vector<Pending> pending;
    bool merging = false;
    for (const Field<F>& f : block.fields) {
      if (!f.codec.encode || (f.when && !f.when(fields))) continue;
      const bool wasRead = before && (!f.when || f.when(*before));
      for (int k = 0; k < f.count; ++k) {
        if (wasRead) {
          std::array<std::uint8_t, kMaxFieldBytes> now{}, then{};
          detail::Encode(f, fields, k, now.data(), convert);
          detail::Encode(f, *before, k, then.data(), convert);
          if (std::equal(now.begin(), now.begin() + f.Bytes(), then.begin())) continue;
        }
        pending.push_back({&f, k});
        merging = merging || f.codec.merges;
      }
    }
    if (pending.empty()) continue;

    const std::uint64_t at = block.table.At(index) + e.begin;
    std::vector<std::uint8_t> image(size, 0);
    std::vector<bool> marked(size, false);
    const std::size_t got = merging ? source.Read(at, image) : 0;
    for (const Pending& p : pending) {
      const Field<F>& f = *p.field;
      std::array<std::uint8_t, kMaxFieldBytes> bytes{};
      if (f.codec.merges) {
        if (!detail::Covered(f, p.k, e.begin, got)) {
          ++failed;  // nothing to merge into
          continue;
        }
        detail::Gather(f, p.k, image.data(), e.begin, bytes.data());
      }
      detail::Encode(f, fields, p.k, bytes.data(), convert);
      detail::Scatter(f, p.k, bytes.data(), image.data(), e.begin);
      std::fill_n(marked.begin() + (f.At(p.k) - e.begin), f.width, true);
      if (f.tailWidth != 0) std::fill_n(marked.begin() + (f.tailOffset - e.begin), f.tailWidth, true);
    }
    std::vector<SourceRun> runs;
    for (std::size_t i = 0; i < size;) {
      if (!marked[i]) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < size && marked[j]) ++j;
      runs.push_back({at + i, std::span<const std::uint8_t>(image.data() + i, j - i)});
      i = j;
    }
    if (!runs.empty()) failed += source.Write(runs);
  }
  return failed;
}

// The values a record last read from (or wrote to) one source.
template <class F>
class Snapshot {
 public:
  const F* Of(RecordSource source) const { return fields_ && source_ == source ? &*fields_ : nullptr; }
  void Take(RecordSource source, const F& fields) {
    source_ = source;
    fields_ = fields;
  }

 private:
  RecordSource source_ = RecordSource::Memory;
  std::optional<F> fields_;
};

// ReadFields, then the values read are what `read` holds for the source.
template <class F>
bool ReadTracked(ByteSource& source, const Layout<F>& layout, std::int32_t id, F& fields, Snapshot<F>& read,
                 bool convert) {
  const bool whole = ReadFields(source, layout, id, fields, convert);
  read.Take(layout.source, fields);
  return whole;
}

// WriteFields of what changed since the values `read` holds for the source;
// when every write went in, those are the values written.
template <class F>
int WriteTracked(ByteSource& source, const Layout<F>& layout, std::int32_t id, F& fields, Snapshot<F>& read,
                 bool convert) {
  const int failed = WriteFields(source, layout, id, fields, read.Of(layout.source), convert);
  if (failed == 0) read.Take(layout.source, fields);
  return failed;
}

}  // namespace kelm::records
