/*
 * Checks that a text is one well-formed XML 1.0 document with a single-pass, hand-written scanner
 * over a string_view. Checker first confirms every byte sequence is UTF-8 and an allowed XML
 * character. It then walks the prolog, the root element and what follows, keeping one position p_.
 * Each broken rule throws NotWellFormed with a reason and the offset in p_, which
 * XmlDocumentProblem turns into a message. Open elements are kept on an explicit stack of name
 * spans rather than by recursion, and the current start tag's attribute names are collected for
 * the duplicate check.
 */
#include "config/well_formed.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "config/xml_chars.h"

namespace kelm::config {
namespace {

// ASCII byte classes, so that the scans look a byte up once.
enum : std::uint8_t {
  // Bit flags, so one entry of kClasses can carry several classes at once.
  kSpace = 1,
  kNameStart = 2,
  kNameChar = 4,
  kValueStop = 8,  // ends a run of attribute value: '<', '&' or a quote
};

// Entries for bytes 0x80 and above stay 0. The fast scans stop at them, and the slower
// per-character paths handle non-ASCII.
constexpr std::array<std::uint8_t, 256> kClasses = [] {
  std::array<std::uint8_t, 256> classes{};
  for (int c = 0; c < 0x80; ++c) {
    const char byte = static_cast<char>(c);
    classes[c] = static_cast<std::uint8_t>((IsXmlSpace(byte) ? kSpace : 0) |
                                           (IsAsciiNameStartChar(byte) ? kNameStart : 0) |
                                           (IsAsciiNameChar(byte) ? kNameChar : 0) |
                                           (byte == '<' || byte == '&' || byte == '"' || byte == '\'' ? kValueStop : 0));
  }
  return classes;
}();

// True when any of the wanted bits is set for the byte.
constexpr bool Is(char byte, std::uint8_t wanted) { return kClasses[static_cast<unsigned char>(byte)] & wanted; }

// Thrown by Fail: what points at a string literal, and at is the byte offset reported.
struct NotWellFormed {
  const char* what;
  std::size_t at;
};

// A name in the text, by place.
struct Span {
  // 32-bit fields suffice because XmlDocumentProblem refuses texts longer than UINT32_MAX.
  std::uint32_t start;
  std::uint32_t length;
};

class Checker {
 public:
  // Holds only a view, so the text must outlive the checker.
  explicit Checker(std::string_view text) : t_(text) {}

  // Characters leaves p_ at 0. A byte-order mark is skipped before the declaration, which is
  // recognized only here. "<?xml" must be followed by a blank or '?', so "<?xml-x ...?>" passes on
  // to Misc as an ordinary processing instruction.
  void Document() {
    Characters();
    if (Next("\xEF\xBB\xBF")) p_ += 3;
    // The bound check keeps t_[p_ + 5] inside the text.
    if (Next("<?xml") && p_ + 5 < t_.size() && (IsXmlSpace(t_[p_ + 5]) || t_[p_ + 5] == '?'))
      XmlDeclaration();
    Misc();
    if (Next("<!DOCTYPE")) {
      DocumentType();
      Misc();
    }
    if (!At('<')) Fail("no root element");
    Element();
    Misc();
    if (p_ < t_.size()) Fail("content after the root element");
  }

 private:
  // Fail reports the current p_, so callers that want another offset move p_ first.
  [[noreturn]] void Fail(const char* what) const { throw NotWellFormed{what, p_}; }

  bool At(char c) const { return p_ < t_.size() && t_[p_] == c; }
  bool Next(std::string_view s) const {
    // Cannot wrap around, because p_ never passes the end of the text.
    if (t_.size() - p_ < s.size()) return false;
    for (std::size_t k = 0; k < s.size(); ++k)
      if (t_[p_ + k] != s[k]) return false;
    return true;
  }
  void Expect(char c, const char* what) {
    if (!At(c)) Fail(what);
    ++p_;
  }
  bool SkipSpace() {
    // Returns whether any blank was skipped; callers use this where XML requires a blank.
    const std::size_t from = p_;
    const char* const text = t_.data();
    const std::size_t size = t_.size();
    std::size_t i = from;
    while (i < size && Is(text[i], kSpace)) ++i;
    p_ = i;
    return i > from;
  }
  void RequireSpace(const char* what) {
    if (!SkipSpace()) Fail(what);
  }
  std::string_view Text(Span s) const { return t_.substr(s.start, s.length); }

  // Every character valid UTF-8 and allowed by XML, before anything else.
  void Characters() {
    for (p_ = 0; p_ < t_.size();) {
      if (PlainEight()) {
        p_ += 8;
        continue;
      }
      const auto byte = static_cast<unsigned char>(t_[p_]);
      // A single printable ASCII byte needs no decoding.
      if (byte >= 0x20 && byte < 0x80) {
        ++p_;
        continue;
      }
      const Utf8Char c = DecodeUtf8(t_, p_);
      // DecodeUtf8 returns length 0 for any byte sequence that is not well-formed UTF-8.
      if (c.length == 0) Fail("a byte that is no UTF-8");
      if (!IsXmlChar(c.code)) Fail("a character XML 1.0 does not allow");
      p_ += c.length;
    }
    // The structural scan starts again from the beginning.
    p_ = 0;
  }

  // The eight bytes from p_ on are all 0x20-0x7F: no high bit, and each
  // one's high bit set once 0x60 is added (which then carries nowhere).
  bool PlainEight() const {
    // For a byte b below 0x80, b + 0x60 has its high bit set exactly when b >= 0x20. The sum stays
    // at or below 0xDF, so nothing carries into the next byte. For example, 0x20 gives 0x80 and
    // 0x1F gives 0x7F.
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    if (t_.size() - p_ < 8) return false;
    std::uint64_t w;
    // memcpy avoids an unaligned load. Every byte of w is tested alike, so the machine's byte
    // order does not matter.
    std::memcpy(&w, t_.data() + p_, 8);
    return (w & kHigh) == 0 && ((w + 0x6060606060606060u) & kHigh) == kHigh;
  }

  Span Name(const char* what) {
    const std::size_t start = p_;
    // The ASCII run first; a byte past it goes on below, one character at a time.
    if (p_ < t_.size() && Is(t_[p_], kNameStart)) {
      const char* const text = t_.data();
      const std::size_t size = t_.size();
      std::size_t i = p_ + 1;
      while (i < size && Is(text[i], kNameChar)) ++i;
      p_ = i;
    }
    while (p_ < t_.size()) {
      if (const char byte = t_[p_]; static_cast<unsigned char>(byte) < 0x80) {
        // p_ == start means this is the name's first character, which has the stricter rule.
        if (!(p_ == start ? IsAsciiNameStartChar(byte) : IsAsciiNameChar(byte))) break;
        ++p_;
        continue;
      }
      // Characters has already checked every sequence, so this decodes a whole character.
      const Utf8Char c = DecodeUtf8(t_, p_);
      if (!(p_ == start ? IsNameStartChar(c.code) : IsNameChar(c.code))) break;
      p_ += c.length;
    }
    // An empty name fails with the caller's own reason.
    if (p_ == start) Fail(what);
    return Span{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(p_ - start)};
  }

  // S? '=' S?
  void Equals() {
    SkipSpace();
    Expect('=', "'=' expected");
    SkipSpace();
  }

  // Returns what stands between the quotes, with no check for '<' or references; it serves the
  // literals of declarations.
  std::string_view Quoted(const char* what) {
    if (!At('"') && !At('\'')) Fail(what);
    const char quote = t_[p_++];
    const std::size_t end = t_.find(quote, p_);
    if (end == std::string_view::npos) Fail("unclosed literal");
    const std::string_view value = t_.substr(p_, end - p_);
    p_ = end + 1;
    return value;
  }

  void XmlDeclaration() {
    p_ += 5;
    RequireSpace("XML declaration without version");
    if (!Next("version")) Fail("XML declaration without version");
    p_ += 7;
    Equals();
    const std::string_view version = Quoted("quoted version expected");
    // "1.0" and "1.10" pass; "1.", "1.x" and "2.0" fail.
    if (version.size() < 3 || version.substr(0, 2) != "1." ||
        !std::all_of(version.begin() + 2, version.end(), [](char c) { return c >= '0' && c <= '9'; }))
      Fail("XML version other than 1.x");
    // Encoding and standalone are each recognized only after a blank, and only in this order.
    bool spaced = SkipSpace();
    if (spaced && Next("encoding")) {
      p_ += 8;
      Equals();
      const std::string_view name = Quoted("quoted encoding name expected");
      // The name must start with a letter and continue with letters, digits, '.', '_' or '-'.
      const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
      if (name.empty() || !letter(name.front()) ||
          !std::all_of(name.begin(), name.end(), [&](char c) {
            return letter(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
          }))
        Fail("malformed encoding name");
      spaced = SkipSpace();
    }
    if (spaced && Next("standalone")) {
      p_ += 10;
      Equals();
      const std::string_view value = Quoted("quoted standalone value expected");
      if (value != "yes" && value != "no") Fail("standalone other than yes or no");
      SkipSpace();
    }
    if (!Next("?>")) Fail("malformed XML declaration");
    p_ += 2;
  }

  // Comments, processing instructions and blanks outside the root.
  void Misc() {
    // Blanks, comments and processing instructions may repeat in any order.
    for (;;) {
      SkipSpace();
      if (Next("<!--"))
        Comment();
      else if (Next("<?"))
        ProcessingInstruction();
      else
        return;
    }
  }

  void Comment() {
    p_ += 4;
    // The first "--" must be the end "-->", as XML forbids "--" inside a comment; "<!-- a -- b
    // -->" fails at the first pair.
    const std::size_t dashes = t_.find("--", p_);
    if (dashes == std::string_view::npos) Fail("unclosed comment");
    // Moved first so that a failure reports the dashes' offset.
    p_ = dashes;
    if (dashes + 2 >= t_.size() || t_[dashes + 2] != '>') Fail("'--' inside a comment");
    p_ = dashes + 3;
  }

  void ProcessingInstruction() {
    p_ += 2;
    const std::string_view target = Text(Name("processing instruction target expected"));
    // OR-ing 0x20 folds ASCII case, so "XML" and "XmL" are refused like "xml", while "xml-x"
    // passes because its length differs.
    if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l')
      Fail("processing instruction named xml (a declaration stands only at the start)");
    if (Next("?>")) {
      p_ += 2;
      return;
    }
    // A target followed by content needs a blank in between; the content runs up to the first
    // "?>".
    RequireSpace("blank expected after the processing instruction target");
    const std::size_t end = t_.find("?>", p_);
    if (end == std::string_view::npos) Fail("unclosed processing instruction");
    p_ = end + 2;
  }

  void DocumentType() {
    p_ += 9;
    RequireSpace("blank expected after DOCTYPE");
    Name("document type name expected");
    const bool spaced = SkipSpace();
    if (spaced && (Next("SYSTEM") || Next("PUBLIC"))) {
      // Checked before p_ moves past the keyword, which both branches then skip as six bytes.
      const bool isPublic = Next("PUBLIC");
      p_ += 6;
      RequireSpace("blank expected before the literal");
      if (isPublic) {
        const std::string_view id = Quoted("public identifier expected");
        const auto pubid = [](char c) {
          return c == ' ' || c == '\r' || c == '\n' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                 (c >= '0' && c <= '9') || std::string_view("-'()+,./:=?;!*#@$_%").find(c) != std::string_view::npos;
        };
        // Only the characters XML allows in a public identifier may appear.
        if (!std::all_of(id.begin(), id.end(), pubid)) Fail("character not allowed in a public identifier");
        RequireSpace("blank expected before the system literal");
      }
      Quoted("system literal expected");
      SkipSpace();
    }
    // An internal subset is refused outright rather than skipped.
    if (At('[')) Fail("document type declaration with an internal subset (not processed)");
    Expect('>', "malformed document type declaration");
  }

  // '&' Name ';' for XML's own entities, or a character reference to a
  // character XML allows.
  void Reference() {
    ++p_;
    if (At('#')) {
      ++p_;
      const bool hex = At('x');
      if (hex) ++p_;
      std::uint32_t code = 0;
      std::size_t digits = 0;
      for (; p_ < t_.size(); ++p_, ++digits) {
        const char c = t_[p_];
        std::uint32_t digit;
        if (c >= '0' && c <= '9')
          digit = static_cast<std::uint32_t>(c - '0');
        else if (hex && c >= 'a' && c <= 'f')
          digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else if (hex && c >= 'A' && c <= 'F')
          digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else
          break;
        // Clamping at 0x110000, past every Unicode code point, keeps code * 16 + digit within 32
        // bits for any digit run while still failing IsXmlChar. "&#99999999999;" therefore stays
        // at 0x110000.
        code = std::min<std::uint32_t>(code * (hex ? 16 : 10) + digit, 0x110000);
      }
      // "&#;", "&#x;" and a run of digits not closed by ';' all fail.
      if (digits == 0 || !At(';')) Fail("malformed character reference");
      if (!IsXmlChar(code)) Fail("reference to a character XML 1.0 does not allow");
      ++p_;
      return;
    }
    const std::size_t start = p_;
    const std::string_view name = Text(Name("malformed reference"));
    if (!At(';')) Fail("malformed reference");
    ++p_;
    if (name != "lt" && name != "gt" && name != "amp" && name != "apos" && name != "quot") {
      // Moved back so that the offset points at the entity's name.
      p_ = start;
      Fail("reference to an undeclared entity");
    }
  }

  void AttributeValue() {
    if (!At('"') && !At('\'')) Fail("quoted attribute value expected");
    const char quote = t_[p_++];
    for (;;) {
      const char* const text = t_.data();
      const std::size_t size = t_.size();
      std::size_t i = p_;
      for (;;) {
        while (i < size && !Is(text[i], kValueStop)) ++i;
        if (i == size || text[i] == quote || text[i] == '<' || text[i] == '&') break;
        ++i;  // the other quote
      }
      p_ = i;
      if (p_ == t_.size()) Fail("unclosed attribute value");
      if (t_[p_] == quote) break;
      if (t_[p_] == '<') Fail("'<' in an attribute value");
      // '&' starts a reference; after it the scan goes on in the same value.
      Reference();
    }
    ++p_;
  }

  // Names of a tag mostly differ in their last character ("prop0",
  // "prop1"): that and the length are looked at before the whole.
  bool SameName(Span a, Span b) const {
    // The length and last byte are compared before the whole text.
    return a.length == b.length && t_[a.start + a.length - 1] == t_[b.start + b.length - 1] && Text(a) == Text(b);
  }

  void UniqueAttributes(std::size_t tag) {
    // Up to 16 names are compared pairwise, at most 120 comparisons, and the offset reported is
    // the second duplicate's. Beyond that, the names are sorted and the offset reported is the
    // tag's.
    constexpr std::size_t kFew = 16;
    if (attributes_.size() <= kFew) {
      for (std::size_t i = 0; i < attributes_.size(); ++i)
        for (std::size_t k = i + 1; k < attributes_.size(); ++k)
          if (SameName(attributes_[i], attributes_[k])) {
            p_ = attributes_[k].start;
            Fail("attribute given twice");
          }
      return;
    }
    std::vector<std::string_view> names;
    names.reserve(attributes_.size());
    for (Span s : attributes_) names.push_back(Text(s));
    std::sort(names.begin(), names.end());
    if (std::adjacent_find(names.begin(), names.end()) != names.end()) {
      p_ = tag;
      Fail("attribute given twice");
    }
  }

  // From '<' to the end of the start tag; true for an empty-element tag.
  bool StartTag(Span& name) {
    const std::size_t tag = p_;
    ++p_;
    name = Name("element name expected");
    attributes_.clear();
    bool empty;
    for (;;) {
      const bool spaced = SkipSpace();
      if (At('>')) {
        ++p_;
        empty = false;
        break;
      }
      if (Next("/>")) {
        p_ += 2;
        empty = true;
        break;
      }
      if (p_ >= t_.size()) Fail("unclosed start tag");
      // Each attribute needs a blank before it: <a b="1"c="2"> fails at c.
      if (!spaced) Fail("blank expected before an attribute");
      attributes_.push_back(Name("attribute name expected"));
      Equals();
      AttributeValue();
    }
    // Runs once the tag is complete, with every attribute name collected.
    UniqueAttributes(tag);
    return empty;
  }

  void EndTag(Span open) {
    p_ += 2;
    const std::size_t start = p_;
    const Span name = Name("element name expected in an end tag");
    // Each end tag must name the element on top of the open stack.
    if (Text(name) != Text(open)) {
      p_ = start;
      Fail("end tag that does not match its start tag");
    }
    SkipSpace();
    Expect('>', "malformed end tag");
  }

  // Text up to the next markup or reference; "]]>" may not stand in it.
  void CharData() {
    std::size_t end = p_;
    while (end < t_.size() && t_[end] != '<' && t_[end] != '&') ++end;
    // "]]>" contains neither '<' nor '&', so if it occurs it lies wholly inside this run; substr
    // limits the search to the run.
    const std::size_t cdataEnd = t_.substr(0, end).find("]]>", p_);
    if (cdataEnd != std::string_view::npos) {
      p_ = cdataEnd;
      Fail("']]>' in text");
    }
    p_ = end;
  }

  void CData() {
    // Skips "<![CDATA[", nine bytes; the section's content is not examined beyond its end marker.
    p_ += 9;
    const std::size_t end = t_.find("]]>", p_);
    if (end == std::string_view::npos) Fail("unclosed CDATA section");
    p_ = end + 3;
  }

  // The root and everything in it, without recursion: the open elements
  // are a stack of their names.
  void Element() {
    std::vector<Span> open;
    for (;;) {
      Span name{};
      // An empty-element tag pushes nothing. For the root, the stack stays empty and the loop
      // returns at once.
      if (!StartTag(name)) open.push_back(name);
      while (!open.empty()) {
        CharData();
        if (p_ >= t_.size()) Fail("unclosed element");
        if (At('&')) {
          Reference();
        } else if (Next("</")) {
          EndTag(open.back());
          open.pop_back();
        } else if (Next("<!--")) {
          Comment();
        } else if (Next("<![CDATA[")) {
          CData();
        } else if (Next("<?")) {
          ProcessingInstruction();
        } else if (Next("<!")) {
          Fail("declaration inside an element");
        } else {
          // Control goes back to the outer loop, which reads this child's start tag.
          break;  // a child's start tag
        }
      }
      // The stack is empty only once the root's end tag has been matched.
      if (open.empty()) return;
    }
  }

  std::string_view t_;
  std::size_t p_ = 0;
  std::vector<Span> attributes_;  // of the start tag being read
};

}  // namespace

std::optional<std::string> XmlDocumentProblem(std::string_view text) {
  // Keeps every offset within the 32-bit fields of Span.
  if (text.size() > UINT32_MAX) return "document too large";
  try {
    Checker(text).Document();
  } catch (const NotWellFormed& problem) {
    return std::string(problem.what) + " at byte " + std::to_string(problem.at);
  }
  return std::nullopt;
}

}  // namespace kelm::config
