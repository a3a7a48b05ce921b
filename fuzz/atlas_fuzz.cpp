// Any query text and any date and time: the atlas answers or finds nothing,
// and the zone resolution answers or says why not; never a crash.
#include <cstdlib>

#include "atlas/atlas.h"
#include "fuzz/fuzz_input.h"

using namespace gunamela;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in(data, size);
  const std::string query = in.Text();
  const std::string zone_name = in.Text();
  const int year = 1901 + in.Below(150);
  const int month = 1 + in.Below(12);
  const int day = 1 + in.Below(31);
  const int hour = in.Below(25);
  const int minute = in.Below(60);

  const auto places = atlas::FindPlaces(query, 20);
  for (std::size_t i = 1; i < places.size(); ++i) {
    if (places[i - 1].population < places[i].population) std::abort();
  }
  atlas::FindPlacesByFullName(query);
  const std::string zone = places.empty() ? zone_name : places.front().zone;
  const auto at = atlas::ZoneAt(zone, year, month, day, hour, minute);
  if (!at.zone && at.error.empty()) std::abort();
  if (at.zone) {
    const auto fields = atlas::FieldsFor(at.zone->before);
    if (fields.hours > 15 || fields.minutes > 59) std::abort();
  }
  return 0;
}
