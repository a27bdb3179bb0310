#pragma once
// A record kind's fields in one source, declared once as a table: each row
// gives where a field lies in the record (offset, width) and the codec that
// maps its bytes to the object's member. Tables of one kind look like:
//
//   constexpr auto kMemoryFields = std::to_array<Field<CityFields>>({
//       Row(4, 5, Text<&CityFields::name>),
//       Row(52, 4, Ref<&CityFields::governor, RefBound::kGeneral>),
//       Rows(134, 1, 6, 1, Flag<&CityFields::specialty>),   // six bytes, one per element
//   });
//
// Numbers narrower than 4 bytes read unsigned, 4-byte ones signed; every
// number is written as its low bytes. The codecs for what a kind packs in
// its own way (split names, skill bits, flag bytes) are named functions in
// that kind's file.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "records/layouts.h"
#include "records/source.h"
#include "records/text_field.h"

namespace kelm::records {

using FieldBytes = std::span<const std::uint8_t>;
using FieldOut = std::span<std::uint8_t>;

template <class F>
struct Codec {
  // Sets `count` elements from `first` on from their bytes, element k at
  // at + k x step, `width` bytes each; null for a field only written.
  void (*decode)(F& fields, const std::uint8_t* at, int count, std::uint32_t step, int first, std::uint32_t width,
                 bool convert) = nullptr;
  // Puts the member into the field's bytes; null for a field only read.
  void (*encode)(const F& fields, int element, FieldOut bytes, bool convert) = nullptr;
  // encode keeps some bits of the bytes it is given, which then hold the
  // source's current bytes.
  bool merges = false;
};

template <class F>
struct Field {
  std::uint32_t offset = 0;  // from the start of the record
  std::uint32_t width = 0;
  Codec<F> codec;
  int count = 1;  // elements of an array member: element k lies at offset + k x step
  std::uint32_t step = 0;
  int firstElement = 0;
  // The field exists only when this holds of the fields decoded before it
  // (on reading) or of the object (on writing).
  bool (*when)(const F&) = nullptr;
  // A second piece of the field elsewhere in the record (split names); the
  // codec sees both pieces one after the other.
  std::uint32_t tailOffset = 0;
  std::uint32_t tailWidth = 0;

  constexpr std::uint32_t At(int k) const { return offset + static_cast<std::uint32_t>(k) * step; }
  constexpr std::uint32_t Bytes() const { return width + tailWidth; }
};

template <class F>
constexpr Field<F> Row(std::uint32_t offset, std::uint32_t width, Codec<F> codec) {
  return {offset, width, codec};
}

// `count` elements of an array member from element `first` on.
template <class F>
constexpr Field<F> Rows(std::uint32_t offset, std::uint32_t width, int count, std::uint32_t step, Codec<F> codec,
                        int first = 0) {
  return {offset, width, codec, count, step, first};
}

template <class F>
constexpr Field<F> Split(std::uint32_t offset, std::uint32_t width, std::uint32_t tailOffset, std::uint32_t tailWidth,
                         Codec<F> codec) {
  Field<F> row{offset, width, codec};
  row.tailOffset = tailOffset;
  row.tailWidth = tailWidth;
  return row;
}

template <class F>
constexpr Field<F> When(bool (*when)(const F&), Field<F> row) {
  row.when = when;
  return row;
}

// The widest field, both pieces of a split one together.
inline constexpr std::uint32_t kMaxFieldBytes = 512;

// The record bytes that a block's fields span.
struct Extent {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
};

template <class F>
constexpr Extent ExtentOf(std::span<const Field<F>> fields) {
  Extent e{UINT32_MAX, 0};
  for (const Field<F>& f : fields) {
    if (f.Bytes() > kMaxFieldBytes || f.count < 1) throw "field too wide, or without elements";
    e.begin = std::min(e.begin, f.offset);
    e.end = std::max(e.end, f.At(f.count - 1) + f.width);
    if (f.tailWidth != 0) {
      e.begin = std::min(e.begin, f.tailOffset);
      e.end = std::max(e.end, f.tailOffset + f.tailWidth);
    }
  }
  return fields.empty() ? Extent{} : e;
}

// One place of a record in a source: its table and its fields. Record id
// lies at index id + shift of the table; ids whose index the table does not
// hold have no such block. `decodeAll` decodes every field from the whole
// block's bytes (BlockOf compiles it from the table).
template <class F>
struct Block {
  Table table;
  std::span<const Field<F>> fields;
  std::int32_t shift = 0;
  void (*decodeAll)(F&, const std::uint8_t* block, bool convert) = nullptr;
  Extent extent = ExtentOf(fields);
};

namespace detail {

template <class T>
struct RowsOf;
template <class F, std::size_t N>
struct RowsOf<std::array<Field<F>, N>> {
  using Fields = F;
};

// The decoding of a table's rows, each call a direct one, from bytes that
// begin at the table's first offset.
template <const auto& Rows>
struct Compiled {
  using F = typename RowsOf<std::remove_cvref_t<decltype(Rows)>>::Fields;
  static constexpr std::uint32_t kBegin = ExtentOf(std::span<const Field<F>>(Rows)).begin;

  template <std::size_t I>
  static void One(F& r, const std::uint8_t* block, bool convert) {
    constexpr const Field<F>& f = Rows[I];
    // Plain ifs: the pointers are known here, but some sanitizers refuse
    // them in constant expressions.
    if (f.codec.decode != nullptr) {
      if (f.when != nullptr && !f.when(r)) return;
      if constexpr (f.tailWidth != 0) {
        std::array<std::uint8_t, f.width + f.tailWidth> joined;
        std::copy_n(block + (f.offset - kBegin), f.width, joined.begin());
        std::copy_n(block + (f.tailOffset - kBegin), f.tailWidth, joined.begin() + f.width);
        f.codec.decode(r, joined.data(), 1, 0, f.firstElement, f.Bytes(), convert);
      } else {
        f.codec.decode(r, block + (f.offset - kBegin), f.count, f.step, f.firstElement, f.width, convert);
      }
    }
  }

  static void Decode(F& r, const std::uint8_t* block, bool convert) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (One<I>(r, block, convert), ...);
    }(std::make_index_sequence<Rows.size()>());
  }
};

}  // namespace detail

// The block of a table of rows (a constexpr std::array of Field).
template <const auto& Rows>
constexpr auto BlockOf(Table table, std::int32_t shift = 0) {
  using F = typename detail::Compiled<Rows>::F;
  return Block<F>{table, Rows, shift, &detail::Compiled<Rows>::Decode};
}

template <class F>
struct Layout {
  RecordSource source = RecordSource::Memory;
  std::span<const Block<F>> blocks;  // the first one decides which ids the source holds
  void (*afterRead)(F&) = nullptr;
  void (*beforeWrite)(F&) = nullptr;

  bool HoldsId(std::int32_t id) const { return !blocks.empty() && blocks.front().table.Holds(id + blocks.front().shift); }
};

// --- Bytes and numbers -----------------------------------------------------

inline std::uint32_t LoadLittle(FieldBytes b) {
  switch (b.size()) {
    case 1: return b[0];
    case 2: return b[0] | static_cast<std::uint32_t>(b[1]) << 8;
    case 3: return b[0] | static_cast<std::uint32_t>(b[1]) << 8 | static_cast<std::uint32_t>(b[2]) << 16;
    case 0: return 0;
    default:
      return b[0] | static_cast<std::uint32_t>(b[1]) << 8 | static_cast<std::uint32_t>(b[2]) << 16 |
             static_cast<std::uint32_t>(b[3]) << 24;
  }
}

inline void StoreLittle(FieldOut b, std::uint32_t v) {
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = i < 4 ? static_cast<std::uint8_t>(v >> (8 * i)) : 0;
}

// Unsigned below 4 bytes, signed at 4.
inline std::int32_t LoadNumber(FieldBytes b) { return static_cast<std::int32_t>(LoadLittle(b)); }

// Signed 16-bit at 2 bytes.
inline std::int32_t LoadSigned(FieldBytes b) {
  const std::int32_t v = LoadNumber(b);
  return b.size() == 2 && v > 32767 ? v - 65536 : v;
}

inline void StoreNumber(FieldOut b, std::int32_t v) { StoreLittle(b, static_cast<std::uint32_t>(v)); }

// --- Members ---------------------------------------------------------------

template <class C, class M>
C OwnerOf(M C::*);
template <class C, class M>
M TypeOf(M C::*);
template <auto P>
using Owner = decltype(OwnerOf(P));
template <auto P>
using MemberType = decltype(TypeOf(P));

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Element k of an array member, or the member itself.
template <auto P>
constexpr auto& Element(Owner<P>& r, int k) {
  if constexpr (IsArray<MemberType<P>>::value) return (r.*P)[static_cast<std::size_t>(k)];
  else return r.*P;
}
template <auto P>
constexpr const auto& Element(const Owner<P>& r, int k) {
  if constexpr (IsArray<MemberType<P>>::value) return (r.*P)[static_cast<std::size_t>(k)];
  else return r.*P;
}

// --- Generic codecs --------------------------------------------------------

namespace codec {

// A decoder of every element of a row from one of each element.
template <class F, void (*Each)(F&, int, FieldBytes, bool)>
void DecodeRow(F& r, const std::uint8_t* at, int count, std::uint32_t step, int first, std::uint32_t width,
               bool convert) {
  for (int k = 0; k < count; ++k) Each(r, first + k, {at + static_cast<std::size_t>(k) * step, width}, convert);
}

template <class F>
F DecodedBy(void (*)(F&, int, FieldBytes, bool));

template <auto P>
void DecodeInt(Owner<P>& r, int k, FieldBytes b, bool) { Element<P>(r, k) = LoadNumber(b); }
template <auto P>
void EncodeInt(const Owner<P>& r, int k, FieldOut b, bool) { StoreNumber(b, Element<P>(r, k)); }

template <auto P>
void DecodeSigned(Owner<P>& r, int k, FieldBytes b, bool) { Element<P>(r, k) = LoadSigned(b); }

template <auto P>
void DecodeYear(Owner<P>& r, int k, FieldBytes b, bool) {
  const std::int32_t v = LoadSigned(b);
  Element<P>(r, k) = v == 0 ? 1 : v;
}

template <auto P, std::int32_t Bound>
void DecodeClamp(Owner<P>& r, int k, FieldBytes b, bool) {
  const std::int32_t v = LoadNumber(b);
  Element<P>(r, k) = v > Bound ? -1 : v;
}

template <auto P, std::int32_t Bound>
void DecodeRef(Owner<P>& r, int k, FieldBytes b, bool) {
  const std::int32_t v = LoadNumber(b);
  Element<P>(r, k) = v < 0 || v > Bound ? -1 : v;
}

template <auto P, std::int32_t Bound>
void DecodeClampToZero(Owner<P>& r, int k, FieldBytes b, bool) {
  const std::int32_t v = LoadNumber(b);
  Element<P>(r, k) = v > Bound ? 0 : v;
}

template <auto P>
void EncodeSkill(const Owner<P>& r, int k, FieldOut b, bool) {
  const std::int32_t v = Element<P>(r, k);
  StoreNumber(b, v >= 1000 ? -1 : v);
}

template <auto P>
void DecodeFlag(Owner<P>& r, int k, FieldBytes b, bool) { Element<P>(r, k) = LoadLittle(b) != 0; }
template <auto P>
void DecodeFlagIfOne(Owner<P>& r, int k, FieldBytes b, bool) { Element<P>(r, k) = LoadLittle(b) == 1; }
template <auto P>
void EncodeFlag(const Owner<P>& r, int k, FieldOut b, bool) { StoreLittle(b, Element<P>(r, k) ? 1 : 0); }

template <auto P>
void DecodeBit0(Owner<P>& r, int k, FieldBytes b, bool) { Element<P>(r, k) = (b[0] & 1) != 0; }
template <auto P>
void EncodeBit0(const Owner<P>& r, int k, FieldOut b, bool) {
  b[0] = static_cast<std::uint8_t>((b[0] & ~1u) | (Element<P>(r, k) ? 1u : 0u));
}

template <auto P>
void DecodeBits(Owner<P>& r, int, FieldBytes b, bool) {
  const std::uint32_t v = LoadLittle(b);
  auto& bits = r.*P;
  for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = ((v >> i) & 1) != 0;
}
template <auto P>
void EncodeBits(const Owner<P>& r, int, FieldOut b, bool) {
  std::uint32_t v = 0;
  const auto& bits = r.*P;
  for (std::size_t i = 0; i < bits.size(); ++i) v |= bits[i] ? 1u << i : 0u;
  StoreLittle(b, v);
}

template <auto P>
void DecodeBytes(Owner<P>& r, int, FieldBytes b, bool) {
  auto& bytes = r.*P;
  std::copy_n(b.begin(), std::min(b.size(), bytes.size()), bytes.begin());
}
template <auto P>
void EncodeBytes(const Owner<P>& r, int, FieldOut b, bool) {
  const auto& bytes = r.*P;
  const std::size_t n = std::min(b.size(), bytes.size());
  std::copy_n(bytes.begin(), n, b.begin());
  std::fill(b.begin() + static_cast<std::ptrdiff_t>(n), b.end(), 0);
}

template <auto P, std::size_t TextWidth>
void DecodeText(Owner<P>& r, int, FieldBytes b, bool convert) {
  records::DecodeText(b.first(std::min(b.size(), TextWidth == 0 ? b.size() : TextWidth)), convert, r.*P);
}
template <auto P, std::size_t TextWidth>
void EncodeText(const Owner<P>& r, int, FieldOut b, bool convert) {
  records::EncodeText(r.*P, b, TextWidth == 0 ? b.size() : TextWidth, convert);
}

// A name in two pieces: the first 4 text bytes of a 5-byte field, then a
// 4-byte extension used only when those 4 bytes are all text.
template <auto P>
void DecodeSplitName(Owner<P>& r, int, FieldBytes b, bool convert) {
  std::array<std::uint8_t, 9> joined{};
  std::copy_n(b.begin(), 4, joined.begin());
  std::copy_n(b.begin() + 5, 4, joined.begin() + 4);
  records::DecodeText(joined, convert, r.*P);
}
template <auto P>
void EncodeSplitName(const Owner<P>& r, int, FieldOut b, bool convert) {
  std::array<std::uint8_t, 8> coded{};
  records::EncodeText(r.*P, coded, coded.size(), convert);
  std::fill(b.begin(), b.end(), 0);
  const bool extended = coded[4] != 0;
  std::copy_n(coded.begin(), 4, b.begin());
  if (extended) std::copy_n(coded.begin() + 4, 4, b.begin() + 5);
}

}  // namespace codec

// A number as stored.
template <auto P>
inline constexpr Codec<Owner<P>> Int{&codec::DecodeRow<Owner<P>, &codec::DecodeInt<P>>, &codec::EncodeInt<P>};
// A 2-byte number that is signed (years before the common era are negative).
template <auto P>
inline constexpr Codec<Owner<P>> Signed{&codec::DecodeRow<Owner<P>, &codec::DecodeSigned<P>>, &codec::EncodeInt<P>};
// A general's year: signed, and 0 reads as 1.
template <auto P>
inline constexpr Codec<Owner<P>> Year{&codec::DecodeRow<Owner<P>, &codec::DecodeYear<P>>, &codec::EncodeInt<P>};
// A coded value: above Bound reads as -1.
template <auto P, std::int32_t Bound>
inline constexpr Codec<Owner<P>> Clamp{&codec::DecodeRow<Owner<P>, &codec::DecodeClamp<P, Bound>>, &codec::EncodeInt<P>};
// A reference into a table: anything outside 0..Bound reads as -1, none.
template <auto P, std::int32_t Bound>
inline constexpr Codec<Owner<P>> Ref{&codec::DecodeRow<Owner<P>, &codec::DecodeRef<P, Bound>>, &codec::EncodeInt<P>};
// Above Bound reads as 0.
template <auto P, std::int32_t Bound>
inline constexpr Codec<Owner<P>> ClampToZero{&codec::DecodeRow<Owner<P>, &codec::DecodeClampToZero<P, Bound>>, &codec::EncodeInt<P>};
// A skill number: 1000 and above (and below 0) read as -1; 1000 and above are written as -1.
template <auto P>
inline constexpr Codec<Owner<P>> Skill{&codec::DecodeRow<Owner<P>, &codec::DecodeRef<P, RefBound::kSkill>>, &codec::EncodeSkill<P>};
// A yes/no value of its own: set when not zero, written as 1 or 0.
template <auto P>
inline constexpr Codec<Owner<P>> Flag{&codec::DecodeRow<Owner<P>, &codec::DecodeFlag<P>>, &codec::EncodeFlag<P>};
// Set only when the byte is 1.
template <auto P>
inline constexpr Codec<Owner<P>> FlagIfOne{&codec::DecodeRow<Owner<P>, &codec::DecodeFlagIfOne<P>>, &codec::EncodeFlag<P>};
// Bit 0 of a byte whose other bits belong to someone else.
template <auto P>
inline constexpr Codec<Owner<P>> MergedBit0{&codec::DecodeRow<Owner<P>, &codec::DecodeBit0<P>>, &codec::EncodeBit0<P>, true};
// A bool array packed least significant bit first; the other bits are written as 0.
template <auto P>
inline constexpr Codec<Owner<P>> Bits{&codec::DecodeRow<Owner<P>, &codec::DecodeBits<P>>, &codec::EncodeBits<P>};
// A byte array as it is.
template <auto P>
inline constexpr Codec<Owner<P>> ByteArray{&codec::DecodeRow<Owner<P>, &codec::DecodeBytes<P>>, &codec::EncodeBytes<P>};
// A text of at most TextWidth bytes (0: the field's width), zero-filled to the field's width.
template <auto P, std::size_t TextWidth = 0>
inline constexpr Codec<Owner<P>> Text{&codec::DecodeRow<Owner<P>, &codec::DecodeText<P, TextWidth>>, &codec::EncodeText<P, TextWidth>};
// A name split into a 5-byte field and a 4-byte extension (Split rows).
template <auto P>
inline constexpr Codec<Owner<P>> SplitName{&codec::DecodeRow<Owner<P>, &codec::DecodeSplitName<P>>, &codec::EncodeSplitName<P>};

// Two tables of rows as one (a layout shared by several sources, and what
// one of them adds).
template <class T, std::size_t A, std::size_t B>
constexpr std::array<T, A + B> Join(const std::array<T, A>& a, const std::array<T, B>& b) {
  std::array<T, A + B> out{};
  for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

// A codec of a kind's own, from its element decoder and encoder.
template <auto Decode, auto Encode, bool Merges = false>
inline constexpr Codec<decltype(codec::DecodedBy(Decode))> Packed{
    &codec::DecodeRow<decltype(codec::DecodedBy(Decode)), Decode>, Encode, Merges};

// Only read, or only written.
template <class F>
constexpr Codec<F> ReadOnly(Codec<F> c) { return {c.decode, nullptr, c.merges}; }
template <class F>
constexpr Codec<F> WriteOnly(Codec<F> c) { return {nullptr, c.encode, c.merges}; }

}  // namespace kelm::records
