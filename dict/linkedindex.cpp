/*
 * Fills an IndexLibrary table with the addresses of functions linked into the program and hands it
 * to BindIndexEntryPoints, so code that calls through Idx() works the same with a linked or a
 * loaded library. Unless a library is already bound, this must run before the first call through
 * Idx(), whose pointers are null until then.
 */
#include "dict/linkedindex.h"

#include "dict/indexbinding.h"

// The entry points of index/index.cpp, compiled into the same program.
extern "C" {
// C linkage leaves parameter types out of the symbol names, so the linker does not notice a
// declaration that differs from its definition.
int IdxOrdinal1(const char*, IdxDataWriter*, std::int32_t);
void IdxOrdinal2(IdxDataHandle*);
int IdxOrdinal3(IdxDataWriter*, const void*, std::int32_t*);
int IdxOrdinal4(IdxDataWriter*);
int IdxOrdinal5(const char*, IdxIndexWriter*, std::int32_t, std::int32_t);
int IdxOrdinal6(IdxDataHandle*, std::int32_t, void*);
int IdxOrdinal7(IdxIndexWriter*, const IdxKeyEntry*);
int IdxOrdinal8(const char*, IdxDataHandle*, std::int32_t);
int IdxOrdinal9(IdxIndexWriter*);
void IdxOrdinal10(IdxDataWriter*);
void IdxOrdinal11(IdxIndexWriter*);
std::int32_t IdxOrdinal12(IdxDataHandle*);
void IdxOrdinal13(IdxIndexHandle*);
std::int32_t IdxOrdinal14(IdxIndexHandle*);
const char* IdxOrdinal15();
int IdxOrdinal16(IdxIndexHandle*, IdxKeyEntry*);
std::int32_t IdxOrdinal17();
std::int32_t IdxOrdinal18(IdxIndexHandle*);
int IdxOrdinal19(IdxIndexHandle*, IdxKeyEntry*);
std::int32_t IdxOrdinal20(IdxDataHandle*);
int IdxOrdinal21(IdxIndexHandle*, IdxKeyEntry*);
int IdxOrdinal22(const char*, IdxIndexHandle*, std::int32_t, std::int32_t);
int IdxOrdinal23(const char*);
}

namespace wl {

void BindLinkedIndexLibrary() {
  // Every field must be assigned below: one left out stays null, and no check here reports it.
  IndexLibrary linked;
  linked.IdxCreateData = IdxOrdinal1;
  linked.IdxCloseData = IdxOrdinal2;
  linked.IdxAppendRecord = IdxOrdinal3;
  linked.IdxFinishData = IdxOrdinal4;
  linked.IdxCreateIndex = IdxOrdinal5;
  linked.IdxReadRecord = IdxOrdinal6;
  linked.IdxAddKey = IdxOrdinal7;
  linked.IdxOpenData = IdxOrdinal8;
  linked.IdxFinishIndex = IdxOrdinal9;
  linked.IdxAbortData = IdxOrdinal10;
  linked.IdxAbortIndex = IdxOrdinal11;
  linked.IdxRecordCount = IdxOrdinal12;
  linked.IdxCloseIndex = IdxOrdinal13;
  linked.IdxKeyCount = IdxOrdinal14;
  linked.IdxLastError = IdxOrdinal15;
  linked.IdxFindKey = IdxOrdinal16;
  linked.IdxFormatVersion = IdxOrdinal17;
  linked.IdxKeyLength = IdxOrdinal18;
  linked.IdxSeekKey = IdxOrdinal19;
  linked.IdxRecordLength = IdxOrdinal20;
  linked.IdxNextKey = IdxOrdinal21;
  linked.IdxOpenIndex = IdxOrdinal22;
  // bound() tests this pointer alone; without it the table would count as unbound.
  linked.IdxCheckFile = IdxOrdinal23;
  BindIndexEntryPoints(linked);
}

}  // namespace wl
