/*
 * Supplies the garage's vehicle table and the vehicle recommended for each level. shipped reads
 * garage/vehicles.json once and gives its text to parse, which starts from defaults and lays the
 * usable entries over them. A missing or malformed file therefore still gives twelve vehicles and
 * one recommendation for each level from 0 to lastLevel, and callers can index both lists by
 * number. What could not be used is logged.
 */
#include "content/garage/GarageVehicles.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "foundations/LevelTable.h"
#include "foundations/VehicleNumbers.h"
#include "platform/settings/Settings.h"

namespace lv {

namespace {

constexpr int kVehicles = 12;

Color readColor(const nlohmann::json& j) {
    // Anything but a list of at least three values gives grey. A fourth value is ignored, as alpha
    // is fixed at 1, and a value that is not a number throws, which parse catches.
    if (!j.is_array() || j.size() < 3) return Color::gray();
    return Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), 1.0f};
}

}  // namespace

GarageVehicles GarageVehicles::defaults() {
    GarageVehicles d;
    for (int n = 0; n < kVehicles; ++n) {
        GarageVehicle v;
        v.number = n;
        v.drone = VehicleNumbers::isDrone(n);
        v.name = v.drone ? "Drone " + std::to_string(VehicleNumbers::droneModel(n))
                         : "Tractor " + std::to_string(VehicleNumbers::tractorSlot(n) + 1);
        // The whole-number division prices vehicles in pairs: 0 and 1 are free, 2 and 3 cost 500,
        // 4 and 5 cost 1000, and 10 and 11 cost 2500.
        v.price = n < 2 ? 0 : (n / 2) * 500;
        d.vehicles.push_back(v);
    }
    // Starts at 0 so that the index is the level number itself, with no shift.
    for (int level = 0; level <= LevelTable::lastLevel; ++level) {
        // The free vehicle of the level's kind.
        d.recommendedByLevel.push_back(LevelTable::kind(level) == LevelTable::Kind::Drone ? 1 : 0);
    }
    return d;
}

GarageVehicles GarageVehicles::parse(const std::string& text, const std::string& origin) {
    // The false turns exceptions off, so text that is not JSON comes back as a discarded value,
    // tested next.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::warn("garage data " + origin + " is not JSON; the plain defaults are used");
        return defaults();
    }
    GarageVehicles out = defaults();
    // Each entry stands on its own: a bad one is logged and keeps its default.
    if (const auto it = j.find("vehicles"); it != j.end() && it->is_array()) {
        for (const auto& e : *it) {
            try {
                // A missing number becomes -1 and fails the range check below. An entry that is
                // not an object throws here and is skipped by the catch.
                const int n = e.value("number", -1);
                if (n < 0 || n >= kVehicles) {
                    Log::warn("garage data " + origin +
                              ": a vehicle without a number 0 to 11 is skipped");
                    continue;
                }
                // Works on a copy that is stored only at the end, so an entry that throws halfway
                // leaves the table's vehicle whole.
                GarageVehicle v = out.vehicles[n];
                // An entry without a kind keeps the one from the table; any text other than
                // "drone" makes a tractor.
                v.drone = e.value("kind", std::string(v.drone ? "drone" : "tractor")) == "drone";
                v.name = e.value("name", v.name);
                v.price = std::max(0, e.value("price", v.price));
                if (e.contains("color")) v.color = readColor(e["color"]);
                // Unlike name, price and colour, the figures from here on fall back to fixed
                // values and not to what the table held.
                v.power = e.value("power", 0);
                v.fuel = e.value("fuel", 0);
                v.tank = e.value("tank", 0);
                v.rotors = std::max(1, e.value("rotors", 4));
                v.speed = e.value("speed", 0);
                out.vehicles[n] = v;
            } catch (const nlohmann::json::exception& ex) {
                Log::warn("garage data " + origin +
                          ": a vehicle with a value of the wrong kind is skipped (" + ex.what() +
                          ")");
            }
        }
    }
    if (const auto it = j.find("recommendedByLevel"); it != j.end() && it->is_array()) {
        // Stops at the shorter of the two lists: surplus entries are ignored, and levels the file
        // does not reach keep their default.
        for (std::size_t level = 0; level < it->size() && level < out.recommendedByLevel.size();
             ++level) {
            const auto& entry = (*it)[level];
            // Only a whole number counts. An entry such as 3.5 or "3" becomes -1, which is logged
            // below and leaves the level's default in place.
            const int n = entry.is_number_integer() ? entry.get<int>() : -1;
            if (n >= 0 && n < kVehicles) {
                out.recommendedByLevel[level] = n;
            } else {
                Log::warn("garage data " + origin + ": no vehicle for level " +
                          std::to_string(level));
            }
        }
    }
    return out;
}

const GarageVehicles& GarageVehicles::shipped() {
    // The lambda runs on the first call only, so later calls return the same table and a change to
    // the file shows after a restart.
    static const GarageVehicles data = [] {
        const auto path = Settings::shippedDefaults().parent_path() / "garage" / "vehicles.json";
        std::ifstream in(path);
        if (!in) {
            Log::warn("garage data " + path.string() +
                      " cannot be read; the plain defaults are used");
            return defaults();
        }
        std::stringstream text;
        text << in.rdbuf();
        return parse(text.str(), path.string());
    }();
    return data;
}

}  // namespace lv
