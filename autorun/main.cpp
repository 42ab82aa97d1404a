// wordlark-autorun: the autorun starter of the medium. Runs the setup program
// beside it when the product is not installed; shows nothing. The command line
// is not read.
#include "autorun/autorun.h"
#include "platform/process.h"

int main() { return wl::autorun::Run(wl::OwnFolder()); }
