// The indexed-file library's code linked into the program (library
// wl_linked_index) rather than loaded from INDEX.so: for the command-line
// tools, which read with their own build's library and start faster as one
// static executable without a library to load. The Wordlark program keeps
// loading the installed folder's INDEX.so (dict/indexbinding.h).
#pragma once

namespace wl {

// Binds the linked entry points as Idx() (dict/indexbinding.h); a library
// already bound stays bound.
void BindLinkedIndexLibrary();

}  // namespace wl
