// A settings file as a player or a broken disk may leave it: any bytes, read as the game reads
// its settings.json, then every kind of read the game makes of a value.
#include <fstream>

#include "FuzzSupport.h"
#include "platform/settings/Settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lv::fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = lv::fuzz::scratch() / lv::Settings::kFileName;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    lv::Settings settings;
    settings.set("ads.primary.fill", "always");
    const bool applied = settings.loadFile(file);
    if (!applied && settings.getString("ads.primary.fill") != "always") {
        lv::fuzz::broken("a refused file changed a value");
    }
    // The size limit holds before the parser sees anything (the depth limit is what keeps the
    // deeply nested seeds of the corpus from ending the run in the parser's recursion).
    if (applied && size > lv::Settings::kMaxFileBytes) {
        lv::fuzz::broken("a file over the size limit was read");
    }
    // The keys a fuzzed file is likely to hold, plus the one every build reads.
    for (const std::string key : {"a", "a.b", "0", "", "ads.primary.fill", "ads.primary.latency"}) {
        (void)settings.getInt(key, 1);
        (void)settings.getFloat(key, 1.0f);
        (void)settings.getBool(key, true);
        const std::string text = settings.getString(key);
        (void)lv::Settings::isWebAddress(text);
    }
    (void)lv::Settings::isWebAddress(lv::fuzz::bytes(data, size));
    return 0;
}
