// The search over the atlas's cities: by the start of any word of a city's
// own name, or, when no own name matches, of its names in other languages.
#include <geonames.h>

#include <algorithm>
#include <cstdint>

#include "atlas/atlas.h"
#include "atlas/place_names.h"

namespace gunamela::atlas {

namespace {

std::string Text(const gchar* text) { return text ? std::string(text) : std::string(); }

Place PlaceAt(gint index) {
  Place place;
  GeonamesCity* city = geonames_get_city(index);
  if (!city) return place;
  place.name = Text(geonames_city_get_name(city));
  place.state = Text(geonames_city_get_state(city));
  place.country = Text(geonames_city_get_country(city));
  place.zone = Text(geonames_city_get_timezone(city));
  place.latitude = geonames_city_get_latitude(city);
  place.longitude = geonames_city_get_longitude(city);
  place.population = geonames_city_get_population(city);
  geonames_city_free(city);
  return place;
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// A state or country as typed: the same name, or one that starts the
// atlas's longer form ("West Bengal" for "State of West Bengal" is found by
// containment).
bool Matches(const std::string& typed, const std::string& atlas) {
  if (typed.empty()) return true;
  const std::string a = FoldName(atlas), t = FoldName(typed);
  return a == t || a.find(t) != std::string::npos;
}

// A sorted key for each word of each folded name, so a search for the start
// of any word is a binary search. The names must outlive the keys.
class WordKeys {
 public:
  void Add(std::string_view name, std::uint32_t place) {
    for (std::size_t at = 0; at < name.size(); ++at) {
      if (at == 0 || name[at - 1] == ' ' || name[at - 1] == '-') {
        keys_.push_back({name.substr(at), place});
      }
    }
  }
  void Sort() { std::sort(keys_.begin(), keys_.end()); }

  void Collect(std::string_view prefix, std::vector<std::uint32_t>& places) const {
    for (auto it = std::lower_bound(keys_.begin(), keys_.end(), Key{prefix, 0});
         it != keys_.end() && it->text.starts_with(prefix); ++it) {
      places.push_back(it->place);
    }
  }

 private:
  struct Key {
    std::string_view text;
    std::uint32_t place;
    friend bool operator<(const Key& a, const Key& b) {
      return a.text != b.text ? a.text < b.text : a.place < b.place;
    }
  };
  std::vector<Key> keys_;
};

// Every city once, with its folded name. Built on first use.
class SearchIndex {
 public:
  SearchIndex() {
    const gint count = geonames_get_n_cities();
    places_.reserve(static_cast<std::size_t>(count));
    names_.reserve(static_cast<std::size_t>(count));
    for (gint i = 0; i < count; ++i) {
      places_.push_back(PlaceAt(i));
      names_.push_back(FoldName(places_.back().name));
    }
    for (std::size_t p = 0; p < names_.size(); ++p) {
      keys_.Add(names_[p], static_cast<std::uint32_t>(p));
    }
    keys_.Sort();
  }

  std::size_t Size() const { return places_.size(); }
  const Place& PlaceOf(std::uint32_t p) const { return places_[p]; }
  const std::string& FoldedName(std::uint32_t p) const { return names_[p]; }
  void Collect(std::string_view prefix, std::vector<std::uint32_t>& places) const {
    keys_.Collect(prefix, places);
  }

  // The cities' names in other languages, read on the first search that
  // needs them: reading the catalogues of every language takes longer than
  // building the index itself.
  class OtherNameIndex {
   public:
    explicit OtherNameIndex(const SearchIndex& index) {
      std::vector<std::string> own;
      own.reserve(index.places_.size());
      for (const Place& place : index.places_) own.push_back(place.name);
      names_ = OtherNames(own, index.names_);
      for (std::size_t p = 0; p < names_.size(); ++p) {
        for (const std::string& name : names_[p]) keys_.Add(name, static_cast<std::uint32_t>(p));
      }
      keys_.Sort();
    }
    void Collect(std::string_view prefix, std::vector<std::uint32_t>& places) const {
      keys_.Collect(prefix, places);
    }
    bool Named(std::uint32_t p, const std::string& folded) const {
      return std::find(names_[p].begin(), names_[p].end(), folded) != names_[p].end();
    }

   private:
    std::vector<std::vector<std::string>> names_;
    WordKeys keys_;
  };

  const OtherNameIndex& Others() const {
    static const OtherNameIndex others(*this);
    return others;
  }

 private:
  std::vector<Place> places_;
  std::vector<std::string> names_;  // folded
  WordKeys keys_;
};

const SearchIndex& Index() {
  static const SearchIndex index;
  return index;
}

struct Found {
  std::vector<std::uint32_t> places;  // largest population first
  bool by_other_names = false;
};

Found FindIndices(std::string_view query, std::size_t limit) {
  Found found;
  const std::string prefix = FoldName(Trim(query));
  if (prefix.empty()) return found;
  const SearchIndex& index = Index();
  index.Collect(prefix, found.places);
  if (found.places.empty()) {
    index.Others().Collect(prefix, found.places);
    found.by_other_names = true;
  }
  auto& hits = found.places;
  std::sort(hits.begin(), hits.end());
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  std::stable_sort(hits.begin(), hits.end(), [&](std::uint32_t a, std::uint32_t b) {
    return index.PlaceOf(a).population > index.PlaceOf(b).population;
  });
  if (hits.size() > limit) hits.resize(limit);
  return found;
}

}  // namespace

std::string Place::FullName() const { return name + ", " + state + ", " + country; }

std::vector<Place> FindPlaces(std::string_view query, std::size_t limit) {
  std::vector<Place> places;
  for (std::uint32_t p : FindIndices(query, limit).places) places.push_back(Index().PlaceOf(p));
  return places;
}

std::vector<Place> FindPlacesByFullName(std::string_view full_name) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= full_name.size()) {
    const auto comma = full_name.find(',', start);
    parts.push_back(
        Trim(full_name.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (parts.empty() || parts[0].empty() || parts.size() > 3) return {};
  const std::string state = parts.size() == 3 ? parts[1] : "";
  const std::string country = parts.size() >= 2 ? parts.back() : "";
  const std::string wanted = FoldName(parts[0]);
  const SearchIndex& index = Index();
  const Found found = FindIndices(parts[0], index.Size());
  std::vector<Place> places;
  for (std::uint32_t p : found.places) {
    const bool named =
        found.by_other_names ? index.Others().Named(p, wanted) : index.FoldedName(p) == wanted;
    const Place& place = index.PlaceOf(p);
    if (named && Matches(state, place.state) && Matches(country, place.country)) {
      places.push_back(place);
    }
  }
  return places;
}

}  // namespace gunamela::atlas
