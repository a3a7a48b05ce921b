// Textbook formulas written out for the tests, independent of the Swiss
// Ephemeris and of the library's own ascendant: nutation, obliquity and
// sidereal time (J. Meeus, Astronomical Algorithms, 2nd ed., chapters 12 and
// 22), the Moon's mean node (chapter 47), the ascendant found by searching
// the ecliptic for its eastern crossing of the horizon, and geocentric
// planet longitudes from Keplerian elements (E. M. Standish, "Keplerian
// Elements for Approximate Positions of the Major Planets", JPL, Table 1,
// valid 1800-2050).
#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace gunamela::horoscope::textbook {

inline constexpr double kRad = std::numbers::pi / 180.0;

inline double Normalised(double degrees) {
  double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360.0 : d;
}

// Signed difference a - b in arc-seconds, across the 360° wrap.
inline double ArcSeconds(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d * 3600.0;
}

inline double Centuries(double julian_day) { return (julian_day - 2451545.0) / 36525.0; }

// Nutation in longitude and obliquity, degrees: the four largest terms
// (Meeus ch. 22), good to 0.5" and 0.1".
struct Nutation {
  double longitude;
  double obliquity;
};
inline Nutation NutationAt(double t) {
  const double omega = (125.04452 - 1934.136261 * t) * kRad;
  const double l = (280.4665 + 36000.7698 * t) * kRad;
  const double lp = (218.3165 + 481267.8813 * t) * kRad;
  return {(-17.20 * std::sin(omega) - 1.32 * std::sin(2 * l) - 0.23 * std::sin(2 * lp) +
           0.21 * std::sin(2 * omega)) /
              3600.0,
          (9.20 * std::cos(omega) + 0.57 * std::cos(2 * l) + 0.10 * std::cos(2 * lp) -
           0.09 * std::cos(2 * omega)) /
              3600.0};
}

// Mean obliquity of the ecliptic, degrees (Meeus 22.2).
inline double MeanObliquity(double t) {
  return 23.0 + 26.0 / 60.0 +
         (21.448 - 46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t) / 3600.0;
}

// Greenwich mean sidereal time, degrees, for a Julian day in universal
// time (Meeus 12.4).
inline double MeanSiderealTime(double julian_day_ut) {
  const double t = Centuries(julian_day_ut);
  return Normalised(280.46061837 + 360.98564736629 * (julian_day_ut - 2451545.0) +
                    0.000387933 * t * t - t * t * t / 38710000.0);
}

// Mean longitude of the Moon's ascending node, mean equinox of date,
// degrees (Meeus 47.7), for T in dynamical time.
inline double MeanNode(double t) {
  return Normalised(125.0445479 - 1934.1362891 * t + 0.0020754 * t * t + t * t * t / 467441.0 -
                    t * t * t * t / 60616000.0);
}

// Equatorial coordinates of an ecliptic point (latitude 0), degrees.
inline void EclipticToEquatorial(double lambda, double eps, double& alpha, double& delta) {
  alpha =
      std::atan2(std::sin(lambda * kRad) * std::cos(eps * kRad), std::cos(lambda * kRad)) / kRad;
  delta = std::asin(std::sin(eps * kRad) * std::sin(lambda * kRad)) / kRad;
}

// Altitude (degrees) of the ecliptic point `lambda`, and whether it stands
// in the eastern half of the sky (hour angle between 12h and 24h).
inline double AltitudeOf(double lambda, double lst, double eps, double phi, bool& east) {
  double alpha = 0, delta = 0;
  EclipticToEquatorial(lambda, eps, alpha, delta);
  const double h = (lst - alpha) * kRad;
  east = std::sin(h) < 0;
  return std::asin(std::sin(phi * kRad) * std::sin(delta * kRad) +
                   std::cos(phi * kRad) * std::cos(delta * kRad) * std::cos(h)) /
         kRad;
}

// The tropical ascendant of date by search: the ecliptic point on the
// horizon in the east, for local apparent sidereal time `lst`, true
// obliquity `eps` and latitude `phi` (degrees). -1 when none is found.
inline double AscendantBySearch(double lst, double eps, double phi) {
  bool east = false;
  double previous = AltitudeOf(0.0, lst, eps, phi, east);
  constexpr double kStep = 0.25;
  for (double l = kStep; l <= 360.0 + 1e-9; l += kStep) {
    const double a = AltitudeOf(l, lst, eps, phi, east);
    if ((previous < 0) != (a < 0)) {
      double lo = l - kStep, hi = l;
      bool lo_negative = previous < 0;
      for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        const bool negative = AltitudeOf(mid, lst, eps, phi, east) < 0;
        if (negative == lo_negative) {
          lo = mid;
        } else {
          hi = mid;
        }
      }
      const double root = 0.5 * (lo + hi);
      AltitudeOf(root, lst, eps, phi, east);
      if (east) return Normalised(root);
    }
    previous = a;
  }
  return -1.0;
}

// The tropical ascendant of date for a moment and place, degrees.
inline double Ascendant(double julian_day_ut, double latitude, double longitude) {
  const double t = Centuries(julian_day_ut);
  const Nutation n = NutationAt(t);
  const double eps = MeanObliquity(t) + n.obliquity;
  const double lst =
      MeanSiderealTime(julian_day_ut) + n.longitude * std::cos(eps * kRad) + longitude;
  return AscendantBySearch(Normalised(lst), eps, latitude);
}

// Keplerian elements at J2000 and their rates per Julian century:
// semi-major axis (AU), eccentricity, inclination, mean longitude, longitude
// of perihelion, longitude of the ascending node (degrees), ecliptic and
// equinox of J2000.
struct Elements {
  double a, e, i, l, perihelion, node;
  double a_rate, e_rate, i_rate, l_rate, perihelion_rate, node_rate;
};

// clang-format off
inline constexpr Elements kMercury{0.38709927, 0.20563593, 7.00497902, 252.25032350, 77.45779628, 48.33076593,
                                   0.00000037, 0.00001906, -0.00594749, 149472.67411175, 0.16047689, -0.12534081};
inline constexpr Elements kVenus{0.72333566, 0.00677672, 3.39467605, 181.97909950, 131.60246718, 76.67984255,
                                 0.00000390, -0.00004107, -0.00078890, 58517.81538729, 0.00268329, -0.27769418};
inline constexpr Elements kEarthMoon{1.00000261, 0.01671123, -0.00001531, 100.46457166, 102.93768193, 0.0,
                                     0.00000562, -0.00004392, -0.01294668, 35999.37244981, 0.32327364, 0.0};
inline constexpr Elements kMars{1.52371034, 0.09339410, 1.84969142, -4.55343205, -23.94362959, 49.55953891,
                                0.00001847, 0.00007882, -0.00813131, 19140.30268499, 0.44441088, -0.29257343};
inline constexpr Elements kJupiter{5.20288700, 0.04838624, 1.30439695, 34.39644051, 14.72847983, 100.47390909,
                                   -0.00011607, -0.00013253, -0.00183714, 3034.74612775, 0.21252668, 0.20469106};
inline constexpr Elements kSaturn{9.53667594, 0.05386179, 2.48599187, 49.95424423, 92.59887831, 113.66242448,
                                  -0.00125060, -0.00050991, 0.00193609, 1222.49362201, -0.41897216, -0.28867794};
// clang-format on

using Vector = std::array<double, 3>;

// Heliocentric position on the J2000 ecliptic, AU.
inline Vector Heliocentric(const Elements& el, double t) {
  const double a = el.a + el.a_rate * t;
  const double e = el.e + el.e_rate * t;
  const double i = (el.i + el.i_rate * t) * kRad;
  const double l = el.l + el.l_rate * t;
  const double perihelion = el.perihelion + el.perihelion_rate * t;
  const double node = (el.node + el.node_rate * t) * kRad;
  const double w = perihelion * kRad - node;
  double m = std::fmod(l - perihelion, 360.0);
  if (m > 180) m -= 360;
  if (m < -180) m += 360;
  m *= kRad;
  double big_e = m + e * std::sin(m);
  for (int k = 0; k < 30; ++k) {
    big_e -= (big_e - e * std::sin(big_e) - m) / (1 - e * std::cos(big_e));
  }
  const double xp = a * (std::cos(big_e) - e);
  const double yp = a * std::sqrt(1 - e * e) * std::sin(big_e);
  const double cw = std::cos(w), sw = std::sin(w), cn = std::cos(node), sn = std::sin(node);
  const double ci = std::cos(i), si = std::sin(i);
  return {(cw * cn - sw * sn * ci) * xp + (-sw * cn - cw * sn * ci) * yp,
          (cw * sn + sw * cn * ci) * xp + (-sw * sn + cw * cn * ci) * yp,
          (sw * si) * xp + (cw * si) * yp};
}

// Geocentric longitude of a planet (or, with `planet` null, of the Sun),
// equinox of date, with nutation, aberration and light time; degrees.
inline double GeocentricLongitude(const Elements* planet, double julian_day) {
  constexpr double kLightDaysPerAu = 0.0057755183;
  const double t = Centuries(julian_day);
  const Vector earth = Heliocentric(kEarthMoon, t);
  Vector p = {0, 0, 0};
  double delay = 0;
  for (int k = 0; k < 3; ++k) {
    if (planet != nullptr) p = Heliocentric(*planet, Centuries(julian_day - delay));
    const double dx = p[0] - earth[0], dy = p[1] - earth[1], dz = p[2] - earth[2];
    delay = std::sqrt(dx * dx + dy * dy + dz * dz) * kLightDaysPerAu;
  }
  const double lambda = std::atan2(p[1] - earth[1], p[0] - earth[0]) / kRad;
  const double sun = std::atan2(-earth[1], -earth[0]) / kRad;
  // Annual aberration, 20.49552" at most (Meeus 23.2, latitude neglected).
  const double aberration = -20.49552 / 3600.0 * std::cos((sun - lambda) * kRad);
  // General precession in longitude, 5029.0966" a century.
  return Normalised(lambda + aberration + 1.39697128 * t + NutationAt(t).longitude);
}

}  // namespace gunamela::horoscope::textbook
