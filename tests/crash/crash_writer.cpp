// The writer that the crash test kills: rewrites the record table, or appends
// database lines, for ever, starting from the number it is given, in the
// current working directory. Tells its parent once the first write is done.
#include "Versions.h"

#include "core/platform/DataFiles.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const bool rewrite = std::strcmp(argv[1], "rewrite") == 0;
    quint32 n = quint32(std::strtoul(argv[2], nullptr, 10));
    // "once": one write, then exit.
    const bool once = std::getenv("CRASH_WRITER_ONCE") != nullptr;
    bool told = false;
    for (;; ++n) {
        const bool ok = rewrite ? platform::rewriteFile("Settings\\gd.rec", crash::tableVersion(n))
                                : platform::appendFile("Settings\\gddb1.gdc", crash::databaseLine(n));
        if (!ok)
            return 1;
        if (once)
            return 0;
        if (!told) {
            told = true;
            if (::write(STDOUT_FILENO, "w", 1) != 1)
                return 1;
        }
    }
}
