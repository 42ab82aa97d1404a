// wordlark-history-writer FILE PSEUDO COUNT [--kill-at N | --file-limit BYTES]
// Records COUNT games of PSEUDO in the history FILE, one write each, as the
// program does at the end of a game, and prints "ok <i>" once the i-th game
// is acknowledged. For the tests of the store's writes:
//   --kill-at N       the process kills itself (SIGKILL) on the N-th write,
//                     sync or truncation that SQLite asks of any of its files
//                     (the database, its journal, its shared memory), so a
//                     test can stop a write at each of its steps;
//   --file-limit B    no file may grow past B bytes, as on a full disk.
// Prints "io <n>" at the end: the count of those operations.
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "history/historystore.h"

namespace {

// The operation at which to die (0: never) and the count so far. A test
// program's own state: one run, one counter.
long killAt = 0;
long operations = 0;

void Count() {
  if (++operations == killAt) ::raise(SIGKILL);
}

// A VFS that hands every call to the default one, counting the operations
// that change a file.
struct CountingFile {
  sqlite3_file base;
  sqlite3_file* real;
};
sqlite3_vfs* defaultVfs = nullptr;
sqlite3_vfs countingVfs;
sqlite3_io_methods countingMethods;

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<CountingFile*>(f)->real; }

int Close(sqlite3_file* f) {
  int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
  return rc;
}
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  Count();
  return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  Count();
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  Count();
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<CountingFile*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  int rc = defaultVfs->xOpen(defaultVfs, name, file->real, flags, outFlags);
  file->base.pMethods = file->real->pMethods ? &countingMethods : nullptr;
  return rc;
}

void RegisterCountingVfs() {
  defaultVfs = sqlite3_vfs_find(nullptr);
  countingVfs = *defaultVfs;
  countingVfs.zName = "wl-counting";
  countingVfs.szOsFile = static_cast<int>(sizeof(CountingFile)) + defaultVfs->szOsFile;
  countingVfs.xOpen = Open;
  countingMethods = sqlite3_io_methods{2,        Close,     Read,        Write,       Truncate,     Sync,
                                       FileSize, Lock,      Unlock,      CheckReservedLock, FileControl,
                                       SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap,
                                       nullptr,  nullptr};
  sqlite3_vfs_register(&countingVfs, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage : wordlark-history-writer FICHIER PSEUDO NOMBRE [--kill-at N | --file-limit OCTETS]\n");
    return 2;
  }
  if (argc == 6 && std::strcmp(argv[4], "--kill-at") == 0) killAt = std::atol(argv[5]);
  if (argc == 6 && std::strcmp(argv[4], "--file-limit") == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlim_t limit = static_cast<rlim_t>(std::atol(argv[5]));
    struct rlimit r = {limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &r);
  }
  RegisterCountingVfs();
  wl::HistoryStore store;
  if (wl::Status opened = store.Open(argv[1], "wl-counting"); !opened.ok()) {
    std::fprintf(stderr, "wordlark-history-writer : %s\n", opened.message().c_str());
    return 1;
  }
  const int count = std::atoi(argv[3]);
  for (int i = 1; i <= count; ++i) {
    wl::GameRecord game;
    game.pseudo = argv[2];
    game.game = "RuviZoru";
    game.points = i;
    game.seconds = 60 + i;
    game.played = "ABCDEFGHIJ";
    game.words = {"MOT" + std::to_string(i), "AUTRE" + std::to_string(i)};
    if (wl::Status recorded = store.Record(game); !recorded.ok()) {
      std::fprintf(stderr, "wordlark-history-writer : %s\n", recorded.message().c_str());
      std::printf("io %ld\n", operations);
      return 1;
    }
    std::printf("ok %d\n", i);
    std::fflush(stdout);
  }
  std::printf("io %ld\n", operations);
  return 0;
}
