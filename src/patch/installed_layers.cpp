// The installed store's layers: which bytes a writer wrote over an earlier
// writer's of the same run, what lay under them, and what a commit does
// with them (see installed.h).

#include <algorithm>
#include <iterator>
#include <span>

#include "patch/installed.h"

namespace kelm::patch {

namespace {

using platform::WriteRun;

// Bytes of what lay under a writer's bytes kept on either side of them.
constexpr std::uint64_t kUnderMargin = 4;

std::uint64_t EndOf(const WriteRun& r) { return std::uint64_t{r.address} + r.size; }

// Calls visit(run index, from, to) for each part of from..to that a run
// holds; the runs are in address order and apart.
template <typename Visit>
void ForEachStaged(std::span<const WriteRun> runs, std::uint64_t from, std::uint64_t to, Visit visit) {
  auto it = std::partition_point(runs.begin(), runs.end(), [from](const WriteRun& r) { return EndOf(r) <= from; });
  for (; it != runs.end() && it->address < to; ++it) {
    const std::uint64_t a = std::max<std::uint64_t>(from, it->address);
    const std::uint64_t b = std::min(to, EndOf(*it));
    if (a < b) visit(static_cast<std::size_t>(it - runs.begin()), a, b);
  }
}

// Calls visit(from, to) for each part of from..to that `spans` holds.
template <typename Visit>
void ForEachMeeting(const std::vector<std::pair<std::uint64_t, std::uint64_t>>& spans, std::uint64_t from,
                    std::uint64_t to, Visit visit) {
  auto it = std::partition_point(spans.begin(), spans.end(), [from](const auto& s) { return s.second <= from; });
  for (; it != spans.end() && it->first < to; ++it) {
    const std::uint64_t a = std::max(from, it->first);
    const std::uint64_t b = std::min(to, it->second);
    if (a < b) visit(a, b);
  }
}

// from..to less every span of `spans`, as spans.
std::vector<std::pair<std::uint64_t, std::uint64_t>> Without(
    std::uint64_t from, std::uint64_t to, const std::vector<std::pair<std::uint64_t, std::uint64_t>>& spans) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> left;
  std::uint64_t cursor = from;
  ForEachMeeting(spans, from, to, [&](std::uint64_t a, std::uint64_t b) {
    if (cursor < a) left.emplace_back(cursor, a);
    cursor = b;
  });
  if (cursor < to) left.emplace_back(cursor, to);
  return left;
}

// Whether the runs are the spans, one for one.
bool SameSpans(std::span<const WriteRun> runs, const std::vector<std::pair<std::uint64_t, std::uint64_t>>& spans) {
  if (runs.size() != spans.size()) return false;
  for (std::size_t i = 0; i < runs.size(); ++i)
    if (runs[i].address != spans[i].first || EndOf(runs[i]) != spans[i].second) return false;
  return true;
}

// Sorted, apart and joined where they touch.
void Normalize(std::vector<std::pair<std::uint64_t, std::uint64_t>>& spans) {
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<std::uint64_t, std::uint64_t>> joined;
  joined.reserve(spans.size());
  for (const auto& s : spans) {
    if (!joined.empty() && s.first <= joined.back().second) joined.back().second = std::max(joined.back().second, s.second);
    else joined.push_back(s);
  }
  spans = std::move(joined);
}

}  // namespace

void InstalledStore::BeginRun(std::uint32_t process) { ++layers_[process].run; }

bool InstalledStore::WrittenBefore(std::uint32_t process, std::uint64_t start, std::uint64_t end) const {
  const auto p = spans_.find(process);
  if (p == spans_.end()) return false;
  bool met = false;
  ForEachMeeting(p->second, start, end, [&met](std::uint64_t, std::uint64_t) { met = true; });
  return met;
}

void InstalledStore::LayOver(std::uint32_t process, std::string_view writer, std::vector<WriteRun>& runs,
                             std::deque<std::vector<std::uint8_t>>& storage, const GameReader& read) {
  Layers& layers = layers_[process];
  std::vector<Overlay>& overlays = layers.overlays;

  // A run's bytes copied once into `storage` where they change.
  std::vector<std::pair<std::size_t, std::uint8_t*>> copies;
  const auto writable = [&](std::size_t i) {
    for (const auto& [index, bytes] : copies)
      if (index == i) return bytes;
    storage.emplace_back(runs[i].data, runs[i].data + runs[i].size);
    std::uint8_t* bytes = storage.back().data();
    runs[i].data = bytes;
    copies.emplace_back(i, bytes);
    return bytes;
  };

  // Later writers' bytes over this writer's: kept where it writes there
  // what lay under them, taken over where it writes something else now.
  // What lay beside them may be other writers' bytes over this one's: those
  // are told by their own layer.
  Spans layered;
  for (const Overlay& o : overlays) layered.emplace_back(o.start, o.end);
  for (auto it = overlays.begin(); it != overlays.end();) {
    const Overlay& o = *it;
    bool touched = false;
    if (o.writer != writer) ForEachStaged(runs, o.start, o.end, [&](std::size_t, auto, auto) { touched = true; });
    if (!touched) {
      ++it;
      continue;
    }
    bool same = true;
    ForEachStaged(runs, o.underStart, o.underStart + o.under.size(), [&](std::size_t i, std::uint64_t a, std::uint64_t b) {
      for (std::uint64_t x = a; x < b && same; ++x) {
        const bool beside = x < o.start || x >= o.end;
        bool others = false;
        if (beside) ForEachMeeting(layered, x, x + 1, [&others](auto, auto) { others = true; });
        same = others || runs[i].data[x - runs[i].address] == o.under[x - o.underStart];
      }
    });
    if (!same) {
      it = overlays.erase(it);
      continue;
    }
    ForEachStaged(runs, o.start, o.end, [&](std::size_t i, std::uint64_t a, std::uint64_t b) {
      std::copy(o.bytes.begin() + static_cast<std::ptrdiff_t>(a - o.start),
                o.bytes.begin() + static_cast<std::ptrdiff_t>(b - o.start), writable(i) + (a - runs[i].address));
    });
    ++it;
  }

  // This writer's own bytes over others' that it no longer writes: what
  // lay under them goes back.
  std::vector<WriteRun> putBack;
  for (auto it = overlays.begin(); it != overlays.end();) {
    const Overlay& o = *it;
    if (o.writer != writer) {
      ++it;
      continue;
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> staged;
    ForEachStaged(runs, o.start, o.end, [&](std::size_t, std::uint64_t a, std::uint64_t b) { staged.emplace_back(a, b); });
    for (const auto& [a, b] : Without(o.start, o.end, staged)) {
      const auto from = o.under.begin() + static_cast<std::ptrdiff_t>(a - o.underStart);
      storage.emplace_back(from, from + static_cast<std::ptrdiff_t>(b - a));
      putBack.push_back({static_cast<std::uint32_t>(a), storage.back().data(), static_cast<std::size_t>(b - a)});
    }
    it = staged.empty() ? overlays.erase(it) : std::next(it);
  }

  // This writer's bytes that now lie over bytes an earlier writer of this
  // run wrote: its own bytes written anew, and any over what an earlier
  // writer wrote anew in this run.
  const auto own = layers.writers.find(writer);
  static const Spans kNone;
  const Spans& before = own != layers.writers.end() ? own->second.spans : kNone;
  std::vector<const WriterRuns*> earlier, renewed;
  for (const auto& [name, runsOf] : layers.writers) {
    if (name == writer || runsOf.run != layers.run) continue;
    earlier.push_back(&runsOf);
    if (!runsOf.fresh.empty()) renewed.push_back(&runsOf);
  }
  Spans over;
  // Every later Apply writes what the last one did: nothing anew.
  const bool asBefore = SameSpans(runs, before);
  if (!earlier.empty() && !(asBefore && renewed.empty()))
    for (const WriteRun& r : runs) {
      const std::uint64_t start = r.address, end = EndOf(r);
      const Spans anew = asBefore ? Spans{} : before.empty() ? Spans{{start, end}} : Without(start, end, before);
      if ((anew.empty() && renewed.empty()) || !WrittenBefore(process, start, end)) continue;
      for (const WriterRuns* e : earlier)
        for (const auto& [a, b] : anew)
          ForEachMeeting(e->spans, a, b, [&](std::uint64_t x, std::uint64_t y) { over.emplace_back(x, y); });
      for (const WriterRuns* e : renewed)
        ForEachMeeting(e->fresh, start, end, [&](std::uint64_t x, std::uint64_t y) { over.emplace_back(x, y); });
    }
  Normalize(over);
  layered.clear();
  for (const Overlay& o : overlays) layered.emplace_back(o.start, o.end);
  for (const auto& [start, end] : over)
    for (const auto& [a, b] : Without(start, end, layered)) {
      Overlay o{a, b, std::string(writer), std::vector<std::uint8_t>(b - a), a >= kUnderMargin ? a - kUnderMargin : 0, {}};
      o.under.resize(b + kUnderMargin - o.underStart);
      if (!read(static_cast<std::uint32_t>(o.underStart), o.under.data(), o.under.size())) {
        o.underStart = a;
        o.under.resize(b - a);
        if (!read(static_cast<std::uint32_t>(a), o.under.data(), o.under.size())) continue;
      }
      const std::uint64_t from = a;
      const auto at = std::partition_point(overlays.begin(), overlays.end(),
                                           [from](const Overlay& e) { return e.start < from; });
      overlays.insert(at, std::move(o));
    }

  if (!putBack.empty()) {
    runs.insert(runs.end(), putBack.begin(), putBack.end());
    std::sort(runs.begin(), runs.end(), [](const WriteRun& x, const WriteRun& y) { return x.address < y.address; });
  }
}

void InstalledStore::WrittenBy(std::uint32_t process, std::string_view writer, std::span<const WriteRun> runs) {
  Layers& layers = layers_[process];
  // What the writer's bytes over others' are now, as the game holds them
  // (runs not merged, which may overlap, are taken in address order).
  const auto byAddress = [](const WriteRun& x, const WriteRun& y) { return x.address < y.address; };
  const auto overlapping = [](const WriteRun& x, const WriteRun& y) { return y.address < EndOf(x); };
  std::vector<WriteRun> sorted;
  std::span<const WriteRun> written = runs;
  if (std::adjacent_find(runs.begin(), runs.end(), overlapping) != runs.end()) {
    sorted.assign(runs.begin(), runs.end());
    std::stable_sort(sorted.begin(), sorted.end(), byAddress);
    written = sorted;
  }
  for (Overlay& o : layers.overlays) {
    if (o.writer != writer) continue;
    ForEachStaged(written, o.start, o.end, [&](std::size_t i, std::uint64_t a, std::uint64_t b) {
      std::copy(written[i].data + (a - written[i].address), written[i].data + (b - written[i].address),
                o.bytes.begin() + static_cast<std::ptrdiff_t>(a - o.start));
    });
  }
  auto it = layers.writers.find(writer);
  if (it == layers.writers.end()) it = layers.writers.emplace(std::string(writer), WriterRuns{}).first;
  WriterRuns& w = it->second;
  w.run = layers.run;
  if (SameSpans(written, w.spans)) {  // every later Apply writes what the last one did
    w.fresh.clear();
    return;
  }
  Spans spans;
  spans.reserve(written.size());
  for (const WriteRun& r : written)
    if (r.size > 0) spans.emplace_back(r.address, EndOf(r));
  if (!sorted.empty()) Normalize(spans);
  w.fresh.clear();
  for (const auto& [a, b] : spans)
    for (const auto& piece : Without(a, b, w.spans)) w.fresh.push_back(piece);
  w.spans = std::move(spans);
}

}  // namespace kelm::patch
