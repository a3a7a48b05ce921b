#include "atlas/place_names.h"

#include <gio/gio.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>

namespace gunamela::atlas {

namespace {

// Where libgeonames keeps its cities, each as (GeoNames id, name, state
// code, state, country code, country, zone, population, latitude,
// longitude), in the order geonames_get_city counts them; and its
// catalogues, which give a city's name in a language by its id.
constexpr const char* kCitiesResource = "/com/lomiri/geonames/cities.compiled";
constexpr const char* kCitiesType = "a(sssssssudd)";
constexpr const char* kLocaleFolder = "/usr/share/locale";
constexpr const char* kCatalogueName = "geonames.mo";
constexpr std::size_t kMaxCatalogueSize = std::size_t{64} << 20;

void AppendLowerAscii(std::string& out, std::string_view ascii) {
  for (char c : ascii) {
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
}

// A Latin or common character written in ASCII ("ø" as "o", "æ" as "ae",
// "’" as "'"), or nothing when it has no such form.
bool AppendAsciiForm(std::string& out, std::string_view character) {
  const std::string one(character);
  gchar* ascii = g_str_to_ascii(one.c_str(), "C");
  const bool usable =
      ascii && *ascii && std::string_view(ascii).find('?') == std::string_view::npos;
  if (usable) AppendLowerAscii(out, ascii);
  g_free(ascii);
  return usable;
}

std::uint32_t Read32(std::string_view bytes, std::size_t at, bool big_endian) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[at + (big_endian ? i : 3 - i)]);
    value = (value << 8) | byte;
  }
  return value;
}

// The GeoNames id of each city, by index; none when the library's data is
// not where or what it is expected to be, or does not name the cities as
// the library's functions do.
std::vector<std::string> CityIds(const std::vector<std::string>& own_names) {
  GBytes* bytes = g_resources_lookup_data(kCitiesResource, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
  if (!bytes) return {};
  // The data is the library's own, which it reads the same way; GVariant
  // stays within the bytes whatever they hold.
  GVariant* cities =
      g_variant_ref_sink(g_variant_new_from_bytes(G_VARIANT_TYPE(kCitiesType), bytes, TRUE));
  g_bytes_unref(bytes);
  std::vector<std::string> ids;
  if (g_variant_n_children(cities) == own_names.size()) {
    ids.reserve(own_names.size());
    for (gsize i = 0; i < own_names.size(); ++i) {
      const gchar* id = nullptr;
      const gchar* name = nullptr;
      g_variant_get_child(cities, i, "(&s&s&s&s&s&s&sudd)", &id, &name, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr);
      if (!id || !name || own_names[i] != name) {
        ids.clear();
        break;
      }
      ids.emplace_back(id);
    }
  }
  g_variant_unref(cities);
  return ids;
}

std::vector<std::filesystem::path> Catalogues() {
  namespace fs = std::filesystem;
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(kLocaleFolder, error), end; !error && it != end;
       it.increment(error)) {
    fs::path path = it->path() / "LC_MESSAGES" / kCatalogueName;
    if (fs::is_regular_file(path, error)) found.push_back(std::move(path));
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

namespace {

// The whole fold through GLib's Unicode functions.
std::string FoldWithGlib(std::string_view text) {
  std::string out;
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  gchar* folded = g_utf8_casefold(valid, -1);
  gchar* decomposed = g_utf8_normalize(folded, -1, G_NORMALIZE_NFD);
  g_free(valid);
  g_free(folded);
  if (!decomposed) return out;
  // Marks are dropped after a Latin letter only: they are its accents; in
  // other scripts they are often part of the letter (Devanagari's vowel
  // signs, the breve of the Cyrillic "й").
  bool after_latin = false;
  for (const gchar* p = decomposed; *p; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    const std::string_view character(p, static_cast<std::size_t>(g_utf8_next_char(p) - p));
    if (g_unichar_type(c) == G_UNICODE_NON_SPACING_MARK) {
      if (!after_latin) out += character;
      continue;
    }
    const GUnicodeScript script = g_unichar_get_script(c);
    after_latin = script == G_UNICODE_SCRIPT_LATIN;
    if (c < 0x80) {
      AppendLowerAscii(out, character);
    } else if (!((after_latin || script == G_UNICODE_SCRIPT_COMMON) &&
                 AppendAsciiForm(out, character))) {
      out += character;
    }
  }
  g_free(decomposed);
  return out;
}

// The fold of each character written with two bytes (U+0080 to U+07FF:
// Latin with accents, Greek, Cyrillic, Armenian, Hebrew, Arabic), worked
// out once: most names in other languages need nothing more, and folding
// them a character at a time is many times faster than the whole fold.
struct TwoByteFold {
  std::string text;
  bool latin = false;
  bool mark = false;
};

const std::array<TwoByteFold, 0x800>& TwoByteFolds() {
  static const auto folds = [] {
    std::array<TwoByteFold, 0x800> table{};
    for (gunichar c = 0x80; c < 0x800; ++c) {
      gchar utf8[8] = {};
      const gint length = g_unichar_to_utf8(c, utf8);
      TwoByteFold& fold = table[c];
      fold.mark = g_unichar_type(c) == G_UNICODE_NON_SPACING_MARK;
      fold.latin = g_unichar_get_script(c) == G_UNICODE_SCRIPT_LATIN;
      fold.text = fold.mark
                      ? std::string(utf8, static_cast<std::size_t>(length))
                      : FoldWithGlib(std::string_view(utf8, static_cast<std::size_t>(length)));
    }
    return table;
  }();
  return folds;
}

// The same fold a character at a time, for text of one- and two-byte
// characters; none when the text needs the whole fold (longer characters,
// broken UTF-8, or a mark after a letter of another script, which the
// whole fold may reorder).
std::optional<std::string> FoldTwoByteText(std::string_view text) {
  const auto& folds = TwoByteFolds();
  std::string out;
  out.reserve(text.size());
  bool after_latin = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      AppendLowerAscii(out, text.substr(i, 1));
      after_latin = (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z';
      continue;
    }
    if (byte < 0xC2 || byte > 0xDF || i + 1 >= text.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    const TwoByteFold& fold = folds[((byte & 0x1Fu) << 6) | (next & 0x3Fu)];
    ++i;
    if (fold.mark) {
      if (!after_latin) return std::nullopt;
      continue;
    }
    out += fold.text;
    after_latin = fold.latin;
  }
  return out;
}

}  // namespace

std::string FoldName(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) {
    std::string out;
    AppendLowerAscii(out, text);
    return out;
  }
  if (auto folded = FoldTwoByteText(text)) return std::move(*folded);
  return FoldWithGlib(text);
}

std::vector<std::pair<std::string_view, std::string_view>> CatalogueEntries(
    std::string_view bytes) {
  constexpr std::uint32_t kMagic = 0x950412de;
  std::vector<std::pair<std::string_view, std::string_view>> entries;
  if (bytes.size() < 28) return entries;
  bool big_endian = false;
  if (Read32(bytes, 0, false) != kMagic) {
    if (Read32(bytes, 0, true) != kMagic) return entries;
    big_endian = true;
  }
  const std::uint64_t count = Read32(bytes, 8, big_endian);
  const std::uint64_t ids_at = Read32(bytes, 12, big_endian);
  const std::uint64_t texts_at = Read32(bytes, 16, big_endian);
  if (ids_at + count * 8 > bytes.size() || texts_at + count * 8 > bytes.size()) return entries;
  const auto string_at = [&](std::uint64_t table, std::uint64_t i, std::string_view& out) {
    const std::uint64_t length = Read32(bytes, table + i * 8, big_endian);
    const std::uint64_t offset = Read32(bytes, table + i * 8 + 4, big_endian);
    if (offset + length > bytes.size()) return false;
    out = bytes.substr(offset, length);
    return true;
  };
  entries.reserve(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    std::string_view id, text;
    if (!string_at(ids_at, i, id) || !string_at(texts_at, i, text)) return {};
    entries.emplace_back(id, text);
  }
  return entries;
}

std::vector<std::vector<std::string>> OtherNames(const std::vector<std::string>& own_names,
                                                 const std::vector<std::string>& own_folded) {
  std::vector<std::vector<std::string>> names(own_names.size());
  const std::vector<std::string> ids = CityIds(own_names);
  if (ids.empty() || own_folded.size() != own_names.size()) return names;
  std::unordered_map<std::string_view, std::uint32_t> index_of;
  index_of.reserve(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) {
    index_of.emplace(ids[i], static_cast<std::uint32_t>(i));
  }
  std::string bytes;
  for (const auto& path : Catalogues()) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxCatalogueSize) continue;
    std::ifstream in(path, std::ios::binary);
    bytes.assign(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    for (const auto& [id, text] : CatalogueEntries(bytes)) {
      const auto city = index_of.find(id);
      if (city == index_of.end() || text == own_names[city->second]) continue;
      std::string folded = FoldName(text);
      auto& list = names[city->second];
      if (folded.empty() || folded == own_folded[city->second] ||
          std::find(list.begin(), list.end(), folded) != list.end()) {
        continue;
      }
      list.push_back(std::move(folded));
    }
  }
  return names;
}

}  // namespace gunamela::atlas
