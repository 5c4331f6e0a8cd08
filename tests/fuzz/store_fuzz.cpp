// The progress store's open path over any bytes: a fuzzed progress.db and a fuzzed write-ahead
// log beside it, as a broken disk, a copy or a hand edit may leave them. The input is a two-byte
// length, the file's bytes, and the log's bytes.
#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>

#include "FuzzSupport.h"
#include "platform/store/ProgressBatch.h"
#include "platform/store/ProgressKeys.h"
#include "platform/store/SqliteProgressStore.h"

namespace {

void put(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lv::fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path dir = lv::fuzz::scratch() / "store";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    const std::string_view input = lv::fuzz::bytes(data, size);
    const std::size_t split =
        size < 2 ? 0 : std::min<std::size_t>(size - 2, data[0] | data[1] << 8);
    const std::string_view file = input.substr(std::min<std::size_t>(2, size), split);
    const std::string_view log = input.substr(std::min<std::size_t>(2, size) + split);
    put(dir / lv::SqliteProgressStore::kFileName, file);
    if (!log.empty()) {
        put(dir / (std::string(lv::SqliteProgressStore::kFileName) + "-wal"), log);
    }

    {
        // Opening never fails: whatever it found, the store answers and takes writes.
        lv::SqliteProgressStore store(dir);
        for (const char* key : {lv::ProgressKeys::coins, lv::ProgressKeys::clear,
                                lv::ProgressKeys::HELLO, "gadi3", "a"}) {
            const bool has = store.hasKey(key);
            if (has != store.peek(key).has_value()) lv::fuzz::broken("hasKey and peek disagree");
            (void)store.getInt(key, 7);
            (void)store.getString(key, "x");
        }
        store.setInt(lv::ProgressKeys::LevelReal, 5);
        if (store.getInt(lv::ProgressKeys::LevelReal) != 5) {
            lv::fuzz::broken("a choice of the run does not read back");
        }
        // A batch lands whole or not at all: both values new, or both as they were before it
        // (a value the file already held counts as either).
        const int coinsBefore = store.getInt(lv::ProgressKeys::coins, -1);
        const int gadiBefore = store.getInt("gadi4", -1);
        {
            lv::ProgressBatch batch(store);
            store.setInt(lv::ProgressKeys::coins, 40);
            store.setInt("gadi4", 2);
        }
        const int coins = store.getInt(lv::ProgressKeys::coins, -1);
        const int gadi = store.getInt("gadi4", -1);
        const bool landed = coins == 40 && gadi == 2;
        const bool keptAsBefore = coins == coinsBefore && gadi == gadiBefore;
        if (!landed && !keptAsBefore) lv::fuzz::broken("half of a batch was kept");
    }
    // What the first open left behind opens again.
    lv::SqliteProgressStore again(dir);
    (void)again.getInt(lv::ProgressKeys::coins);
    return 0;
}
