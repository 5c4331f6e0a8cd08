#pragma once

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>

namespace lv::test {

// A full disk without privileges: a SQLite file layer over the default one whose writes fail
// with SQLITE_FULL, as ENOSPC makes them fail, once a budget of successful writes is spent.
// Installed as the default layer for the whole process on first use, so the store under test
// opens through it unchanged; with no budget set it only passes calls on.
class FaultyDisk {
public:
    // Writes go through until `writesLeft` more have succeeded, then every one fails.
    static void fillAfter(long writesLeft);
    static void fillNow() { fillAfter(0); }
    static void freeSpace();
    static long failedWrites();
    // While the disk is full, growing the journal's shared-memory index fails too, as it does
    // on a real full disk (SQLite reports it as an I/O error, not as a full disk).
    static void indexNeedsSpace(bool on);
    // A read-only medium (EROFS), as SQLite sees one: an existing file opens read-only, a new
    // file (a journal) cannot be made, and neither can the journal's index.
    static void readOnlyMedium(bool on);
    // The process kills itself with SIGKILL just before its n-th write or sync from now on
    // (counting both; 0 turns it off), as a crash or a power cut at that moment would.
    static void killBeforeWriteOrSync(long n);
    static long writesAndSyncs();

private:
    static void install();
};

// The file layer itself, header-only so any test program takes it without a build change.
namespace faulty_disk {

struct FaultyFile {
    sqlite3_file base;
    sqlite3_file* real;
};

inline sqlite3_vfs* realVfs = nullptr;
inline sqlite3_vfs faultyVfs;
inline long budget = -1;  // -1: the disk never fills
inline long failed = 0;
inline bool indexNeedsSpace = false;
inline bool readOnlyMedium = false;
inline long killAt = 0;  // 0: never
inline long counted = 0;

inline void countAndMaybeDie() {
    ++counted;
    if (killAt > 0 && counted >= killAt) raise(SIGKILL);
}

inline sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<FaultyFile*>(f)->real;
}

inline int fClose(sqlite3_file* f) {
    sqlite3_file* r = real(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
inline int fRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    return real(f)->pMethods->xRead(real(f), buf, n, off);
}
inline int fWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    countAndMaybeDie();
    if (budget == 0) {
        ++failed;
        return SQLITE_FULL;
    }
    if (budget > 0) --budget;
    return real(f)->pMethods->xWrite(real(f), buf, n, off);
}
inline int fTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return real(f)->pMethods->xTruncate(real(f), size);
}
inline int fSync(sqlite3_file* f, int flags) {
    countAndMaybeDie();
    return real(f)->pMethods->xSync(real(f), flags);
}
inline int fFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return real(f)->pMethods->xFileSize(real(f), size);
}
inline int fLock(sqlite3_file* f, int l) {
    return real(f)->pMethods->xLock(real(f), l);
}
inline int fUnlock(sqlite3_file* f, int l) {
    return real(f)->pMethods->xUnlock(real(f), l);
}
inline int fCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
inline int fFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
inline int fSectorSize(sqlite3_file* f) {
    return real(f)->pMethods->xSectorSize(real(f));
}
inline int fDeviceCharacteristics(sqlite3_file* f) {
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
// The shared-memory index of the journal is a file of its own: growing it takes disk space.
inline int fShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    if (readOnlyMedium) {
        *out = nullptr;
        return SQLITE_CANTOPEN;
    }
    if (indexNeedsSpace && budget == 0 && extend != 0) {
        *out = nullptr;
        return SQLITE_IOERR_SHMSIZE;
    }
    return real(f)->pMethods->xShmMap(real(f), page, size, extend, out);
}
inline int fShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
inline void fShmBarrier(sqlite3_file* f) {
    real(f)->pMethods->xShmBarrier(real(f));
}
inline int fShmUnmap(sqlite3_file* f, int deleteFlag) {
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
// No memory-mapped reads: every page goes through fRead and fWrite.
inline int fFetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    return SQLITE_OK;
}
inline int fUnfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

inline const sqlite3_io_methods faultyMethods = {
    3,
    fClose,
    fRead,
    fWrite,
    fTruncate,
    fSync,
    fFileSize,
    fLock,
    fUnlock,
    fCheckReservedLock,
    fFileControl,
    fSectorSize,
    fDeviceCharacteristics,
    fShmMap,
    fShmLock,
    fShmBarrier,
    fShmUnmap,
    fFetch,
    fUnfetch,
};

inline int vOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                 int* outFlags) {
    auto* f = reinterpret_cast<FaultyFile*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->real->pMethods = nullptr;
    f->base.pMethods = nullptr;
    if (readOnlyMedium && (flags & SQLITE_OPEN_READWRITE) != 0) {
        int exists = 0;
        if (name == nullptr ||
            realVfs->xAccess(realVfs, name, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK ||
            !exists) {
            return SQLITE_CANTOPEN;
        }
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = realVfs->xOpen(realVfs, name, f->real, flags, outFlags);
    f->base.pMethods = f->real->pMethods ? &faultyMethods : nullptr;
    return rc;
}
inline int vDelete(sqlite3_vfs*, const char* name, int sync) {
    return realVfs->xDelete(realVfs, name, sync);
}
inline int vAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return realVfs->xAccess(realVfs, name, flags, out);
}
inline int vFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return realVfs->xFullPathname(realVfs, name, n, out);
}
inline void* vDlOpen(sqlite3_vfs*, const char* name) {
    return realVfs->xDlOpen(realVfs, name);
}
inline void vDlError(sqlite3_vfs*, int n, char* out) {
    realVfs->xDlError(realVfs, n, out);
}
inline void (*vDlSym(sqlite3_vfs*, void* h, const char* sym))(void) {
    return realVfs->xDlSym(realVfs, h, sym);
}
inline void vDlClose(sqlite3_vfs*, void* h) {
    realVfs->xDlClose(realVfs, h);
}
inline int vRandomness(sqlite3_vfs*, int n, char* out) {
    return realVfs->xRandomness(realVfs, n, out);
}
inline int vSleep(sqlite3_vfs*, int us) {
    return realVfs->xSleep(realVfs, us);
}
inline int vCurrentTime(sqlite3_vfs*, double* out) {
    return realVfs->xCurrentTime(realVfs, out);
}
inline int vGetLastError(sqlite3_vfs*, int n, char* out) {
    return realVfs->xGetLastError(realVfs, n, out);
}
inline int vCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return realVfs->xCurrentTimeInt64(realVfs, out);
}

}  // namespace faulty_disk

inline void FaultyDisk::install() {
    using namespace faulty_disk;
    if (faulty_disk::realVfs != nullptr) return;
    faulty_disk::realVfs = sqlite3_vfs_find(nullptr);
    if (faulty_disk::realVfs == nullptr) std::abort();
    faulty_disk::faultyVfs = sqlite3_vfs{};
    faultyVfs.iVersion = 2;
    faultyVfs.szOsFile = static_cast<int>(sizeof(faulty_disk::FaultyFile)) + realVfs->szOsFile;
    faultyVfs.mxPathname = realVfs->mxPathname;
    faultyVfs.zName = "loamvale-faulty-disk";
    faultyVfs.xOpen = vOpen;
    faultyVfs.xDelete = vDelete;
    faultyVfs.xAccess = vAccess;
    faultyVfs.xFullPathname = vFullPathname;
    faultyVfs.xDlOpen = vDlOpen;
    faultyVfs.xDlError = vDlError;
    faultyVfs.xDlSym = vDlSym;
    faultyVfs.xDlClose = vDlClose;
    faultyVfs.xRandomness = vRandomness;
    faultyVfs.xSleep = vSleep;
    faultyVfs.xCurrentTime = vCurrentTime;
    faultyVfs.xGetLastError = vGetLastError;
    faultyVfs.xCurrentTimeInt64 = vCurrentTimeInt64;
    if (sqlite3_vfs_register(&faulty_disk::faultyVfs, 1) != SQLITE_OK) std::abort();
}

inline void FaultyDisk::fillAfter(long writesLeft) {
    install();
    faulty_disk::budget = writesLeft < 0 ? 0 : writesLeft;
}

inline void FaultyDisk::freeSpace() {
    install();
    faulty_disk::budget = -1;
    faulty_disk::indexNeedsSpace = false;
    faulty_disk::readOnlyMedium = false;
}

inline long FaultyDisk::failedWrites() {
    return faulty_disk::failed;
}

inline void FaultyDisk::indexNeedsSpace(bool on) {
    install();
    faulty_disk::indexNeedsSpace = on;
}

inline void FaultyDisk::killBeforeWriteOrSync(long n) {
    install();
    faulty_disk::counted = 0;
    faulty_disk::killAt = n;
}

inline void FaultyDisk::readOnlyMedium(bool on) {
    install();
    faulty_disk::readOnlyMedium = on;
}

inline long FaultyDisk::writesAndSyncs() {
    return faulty_disk::counted;
}

}  // namespace lv::test
