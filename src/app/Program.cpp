#include "app/Program.h"

#include "editor/Gdeditor.h"
#include "ui/Windows.h"

namespace subs {

void registerAllWindows()
{
    // Each window of the program adds its factory here.
    ui::registerWindow(ui::WindowId::Editor, [] { return new Gdeditor; });
}

void Main()
{
}

} // namespace subs
