// Build-time generator of the block registry: reads each block's NASM source
// (for its `;@` metadata), the flat binary NASM made of it and NASM's map file
// (for label addresses), checks what can be checked without a disassembler,
// and writes one C++ source with the bytes and metadata and one header with a
// symbol per block. The conventions are described in src/patch/README.md.
//
// usage: block_gen --namespace NS --header OUT.h --include INC --cpp OUT.cpp
//                  --bin-dir DIR --root SRCROOT file.asm...
// DIR holds <stem>.bin and <stem>.map for each source; INC is how OUT.cpp
// includes OUT.h.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Label {
  std::string name;
  std::uint32_t offset = 0;
};
struct Value {
  std::string label;
  std::uint32_t offset = 0;
  std::uint32_t width = 0;
};
struct Span {
  std::string label;
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

struct BlockInfo {
  std::string stem;
  std::string source;  // relative to the root
  std::string owner;
  std::uint32_t origin = 0;
  std::vector<std::uint8_t> bytes;
  std::vector<Label> labels;  // address order
  std::vector<Label> entries;
  std::vector<std::uint32_t> externs;
  std::vector<Value> values;
  std::vector<Label> slots;
  std::vector<Span> data;
  std::vector<Span> sites;
  bool assumes = false;
  std::string assumption;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "%s: error: %s\n", where.c_str(), what.c_str());
  std::exit(1);
}

std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out{std::istream_iterator<std::string>(in), {}};
  return out;
}

std::optional<std::uint64_t> ParseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  int base = 10;
  std::string digits = text;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits = digits.substr(2);
  }
  if (digits.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    v = v * base + d;
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  return v;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(path.string(), "cannot read");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool IsIdentifier(const std::string& s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  return std::all_of(s.begin(), s.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Origin and symbols of a NASM map file made with [map all].
void ReadMap(const fs::path& path, BlockInfo& b) {
  auto lines = ReadLines(path);
  bool inOrigin = false, inSymbols = false, haveOrigin = false;
  std::map<std::uint32_t, std::vector<std::string>> byAddress;
  std::vector<std::pair<std::string, std::uint32_t>> symbols;
  for (const auto& raw : lines) {
    std::string line = Trim(raw);
    if (line.rfind("-- Program origin", 0) == 0) { inOrigin = true; continue; }
    if (line.rfind("-- Symbols", 0) == 0) { inSymbols = true; inOrigin = false; continue; }
    if (line.rfind("--", 0) == 0) { inOrigin = false; continue; }
    if (line.empty()) continue;
    if (inOrigin && !haveOrigin) {
      auto v = ParseNumber("0x" + line);
      if (!v) Fail(path.string(), "unreadable program origin");
      b.origin = static_cast<std::uint32_t>(*v);
      haveOrigin = true;
    } else if (inSymbols) {
      auto w = Words(line);
      if (w.size() != 3 || w[0] == "Real") continue;
      auto v = ParseNumber("0x" + w[1]);
      if (!v) continue;
      symbols.emplace_back(w[2], static_cast<std::uint32_t>(*v));
    }
  }
  if (!haveOrigin) Fail(path.string(), "no program origin (is there an org line?)");
  for (auto& [name, address] : symbols) {
    if (address < b.origin) Fail(b.source, "label " + name + " lies before the block");
    b.labels.push_back({name, address - b.origin});
  }
  std::stable_sort(b.labels.begin(), b.labels.end(),
                   [](const Label& x, const Label& y) { return x.offset < y.offset; });
}

std::optional<std::uint32_t> LabelOffset(const BlockInfo& b, const std::string& name) {
  for (const auto& l : b.labels)
    if (l.name == name) return l.offset;
  return std::nullopt;
}

BlockInfo ReadBlock(const fs::path& asmPath, const fs::path& root, const fs::path& binDir) {
  BlockInfo b;
  b.stem = asmPath.stem().string();
  b.source = fs::relative(asmPath, root).generic_string();
  if (!IsIdentifier(b.stem))
    Fail(b.source, "a block's file name must be a C++ identifier (letters, digits, _)");

  {
    std::ifstream in(binDir / (b.stem + ".bin"), std::ios::binary);
    if (!in) Fail(b.source, "no assembled binary");
    b.bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  ReadMap(binDir / (b.stem + ".map"), b);

  auto lines = ReadLines(asmPath);
  bool bits32 = false;
  std::optional<std::uint64_t> declaredLength;
  struct Pending {
    std::string where;
    std::vector<std::string> words;
  };
  std::vector<Pending> meta;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string where = b.source + ":" + std::to_string(i + 1);
    std::string line = Trim(lines[i]);
    std::string low = Lower(line);
    if (line.rfind(";@", 0) == 0) {
      auto w = Words(line.substr(2));
      if (w.empty()) Fail(where, "empty ;@ line");
      meta.push_back({where, w});
      continue;
    }
    auto code = Trim(low.substr(0, low.find(';')));
    if (code == "bits 32" || code == "[bits 32]") bits32 = true;
    if (code.rfind("times", 0) == 0 && code.find("($-$$)") != std::string::npos &&
        code.find("db 0xcc") != std::string::npos) {
      auto n = code.substr(5, code.find('-') - 5);
      declaredLength = ParseNumber(Trim(n));
      if (!declaredLength) Fail(where, "the padding line's length must be a plain number");
    }
  }
  if (!bits32) Fail(b.source, "missing 'bits 32'");
  if (!declaredLength)
    Fail(b.source, "missing the padding line 'times <length>-($-$$) db 0xCC'");
  if (*declaredLength != b.bytes.size())
    Fail(b.source, "assembled to " + std::to_string(b.bytes.size()) + " bytes, declared " +
                       std::to_string(*declaredLength) + " (is the padding line the last one?)");
  const auto length = static_cast<std::uint32_t>(b.bytes.size());

  auto labelAt = [&](const Pending& p, const std::string& name) {
    auto off = LabelOffset(b, name);
    if (!off) Fail(p.where, "unknown label '" + name + "'");
    return *off;
  };
  auto number = [&](const Pending& p, const std::string& text) {
    auto v = ParseNumber(text);
    if (!v) Fail(p.where, "not a number: '" + text + "'");
    return static_cast<std::uint32_t>(*v);
  };
  auto inside = [&](const Pending& p, std::uint32_t off, std::uint32_t len) {
    if (len == 0 || off > length || len > length - off)
      Fail(p.where, "span does not lie inside the block");
  };

  for (const auto& p : meta) {
    const auto& w = p.words;
    const std::string& kind = w[0];
    if (kind == "owner") {
      if (w.size() != 2) Fail(p.where, "usage: ;@ owner <Writer>");
      if (!b.owner.empty()) Fail(p.where, "a second owner");
      b.owner = w[1];
    } else if (kind == "entry") {
      if (w.size() != 2) Fail(p.where, "usage: ;@ entry <label>");
      b.entries.push_back({w[1], labelAt(p, w[1])});
    } else if (kind == "extern") {
      if (w.size() < 2) Fail(p.where, "usage: ;@ extern <address>...");
      for (std::size_t i = 1; i < w.size(); ++i) {
        auto a = number(p, w[i]);
        if (a >= b.origin && a < b.origin + length)
          Fail(p.where, "extern " + w[i] + " lies inside the block");
        b.externs.push_back(a);
      }
    } else if (kind == "value") {
      if (w.size() != 4) Fail(p.where, "usage: ;@ value <label> <offset> <width>");
      Value v{w[1], number(p, w[2]), number(p, w[3])};
      if (v.width != 1 && v.width != 2 && v.width != 4) Fail(p.where, "width must be 1, 2 or 4");
      auto at = labelAt(p, v.label);
      if (at != v.offset) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "label '%s' is at offset 0x%x, declared 0x%x",
                      v.label.c_str(), at, v.offset);
        Fail(p.where, buf);
      }
      inside(p, v.offset, v.width);
      b.values.push_back(v);
    } else if (kind == "slot") {
      if (w.size() != 2) Fail(p.where, "usage: ;@ slot <label>");
      auto at = labelAt(p, w[1]);
      inside(p, at, 5);
      static const std::uint8_t empty[5] = {0xE9, 0, 0, 0, 0};
      if (!std::equal(empty, empty + 5, b.bytes.begin() + at))
        Fail(p.where, "a free jump slot must assemble to E9 00 00 00 00 (use 'jmp strict near $+5')");
      b.slots.push_back({w[1], at});
    } else if (kind == "data" || kind == "site") {
      if (w.size() != 3) Fail(p.where, "usage: ;@ " + kind + " <label> <length>");
      Span s{w[1], labelAt(p, w[1]), number(p, w[2])};
      inside(p, s.offset, s.length);
      (kind == "data" ? b.data : b.sites).push_back(s);
    } else if (kind == "assumes") {
      b.assumes = true;
      for (std::size_t i = 1; i < w.size(); ++i) b.assumption += (i > 1 ? " " : "") + w[i];
    } else {
      Fail(p.where, "unknown metadata '" + kind + "'");
    }
  }
  if (b.owner.empty()) Fail(b.source, "missing ';@ owner <Writer>'");

  bool startsWithData = std::any_of(b.data.begin(), b.data.end(),
                                    [](const Span& s) { return s.offset == 0; });
  if (!startsWithData &&
      std::none_of(b.entries.begin(), b.entries.end(), [](const Label& l) { return l.offset == 0; }))
    b.entries.insert(b.entries.begin(), {b.stem, 0});
  std::stable_sort(b.entries.begin(), b.entries.end(),
                   [](const Label& x, const Label& y) { return x.offset < y.offset; });
  return b;
}

std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string Hex(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%x", v);
  return buf;
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) Fail(path.string(), "cannot write");
}

template <class T, class F>
std::string Array(const std::string& type, const std::string& name, const std::vector<T>& items,
                  F item, std::string& decls) {
  if (items.empty()) return "{}";
  decls += "constexpr " + type + " " + name + "[] = {";
  for (std::size_t i = 0; i < items.size(); ++i) decls += (i ? ", " : "") + item(items[i]);
  decls += "};\n";
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  std::string ns, header, include, cpp;
  fs::path binDir, root;
  std::vector<fs::path> sources;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) Fail("block_gen", "missing value after " + a);
      return argv[++i];
    };
    if (a == "--namespace") ns = next();
    else if (a == "--header") header = next();
    else if (a == "--include") include = next();
    else if (a == "--cpp") cpp = next();
    else if (a == "--bin-dir") binDir = next();
    else if (a == "--root") root = next();
    else sources.emplace_back(a);
  }
  if (ns.empty() || header.empty() || include.empty() || cpp.empty() || binDir.empty() ||
      root.empty())
    Fail("block_gen", "missing arguments");

  std::sort(sources.begin(), sources.end());
  std::vector<BlockInfo> blocks;
  std::set<std::string> stems;
  for (const auto& s : sources) {
    blocks.push_back(ReadBlock(s, root, binDir));
    if (!stems.insert(blocks.back().stem).second)
      Fail(blocks.back().source, "another block has the name " + blocks.back().stem);
  }

  std::string h = "// Generated by block_gen from the NASM block sources; do not edit.\n"
                  "#pragma once\n#include <span>\n#include \"patch/block.h\"\n\nnamespace " +
                  ns + " {\n\n";
  for (const auto& b : blocks)
    h += "extern const ::kelm::patch::Block " + b.stem + ";  // " + Hex(b.origin) + ", " +
         std::to_string(b.bytes.size()) + " bytes, " + b.owner + "\n";
  h += "\n// Every block of this set, in source path order.\n"
       "std::span<const ::kelm::patch::Block* const> All();\n\n}  // namespace " + ns + "\n";

  std::string c = "// Generated by block_gen from the NASM block sources; do not edit.\n#include \"" +
                  include + "\"\n\n#include <cstdint>\n\nnamespace " + ns +
                  " {\nnamespace {\nusing namespace ::kelm::patch;\n";
  std::string defs;
  for (const auto& b : blocks) {
    std::string d;
    std::string p = "k_" + b.stem + "_";
    auto label = [](const Label& l) { return "BlockLabel{" + Quote(l.name) + ", " + Hex(l.offset) + "}"; };
    auto span = [](const Span& s) {
      return "BlockSpan{" + Quote(s.label) + ", " + Hex(s.offset) + ", " + std::to_string(s.length) + "}";
    };
    std::vector<std::uint32_t> bytes(b.bytes.begin(), b.bytes.end());
    auto bytesName = Array("std::uint8_t", p + "bytes", bytes, [](std::uint32_t v) { return Hex(v); }, d);
    auto labels = Array("BlockLabel", p + "labels", b.labels, label, d);
    auto entries = Array("BlockLabel", p + "entries", b.entries, label, d);
    auto externs = Array("std::uint32_t", p + "externs", b.externs, Hex, d);
    auto values = Array("BlockValue", p + "values", b.values, [](const Value& v) {
      return "BlockValue{" + Quote(v.label) + ", " + Hex(v.offset) + ", " + std::to_string(v.width) + "}";
    }, d);
    auto slots = Array("BlockLabel", p + "slots", b.slots, label, d);
    auto data = Array("BlockSpan", p + "data", b.data, span, d);
    auto sites = Array("BlockSpan", p + "sites", b.sites, span, d);
    c += d;
    defs += "const Block " + b.stem + "{" + Quote(b.stem) + ", " + Quote(b.source) + ", " +
            Quote(b.owner) + ", " + Hex(b.origin) + ", " + bytesName + ", " + labels + ", " +
            entries + ", " + externs + ", " + values + ", " + slots + ", " + data + ", " + sites +
            ", " + (b.assumes ? "true" : "false") + ", " + Quote(b.assumption) + "};\n";
  }
  c += "}  // namespace\n\n" + defs + "\nstd::span<const Block* const> All() {\n";
  if (blocks.empty()) {
    c += "  return {};\n}\n";
  } else {
    c += "  static const Block* const all[] = {";
    for (std::size_t i = 0; i < blocks.size(); ++i) c += (i ? ", &" : "&") + blocks[i].stem;
    c += "};\n  return all;\n}\n";
  }
  c += "\n}  // namespace " + ns + "\n";

  WriteFile(header, h);
  WriteFile(cpp, c);
  return 0;
}
