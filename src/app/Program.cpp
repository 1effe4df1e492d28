#include "app/Program.h"

#include "ui/Windows.h"

namespace subs {

void registerAllWindows()
{
    // Each window of the program adds its factory here.
}

void Main()
{
}

} // namespace subs
