#include "app/Program.h"

#include "custom/gdopt.h"
#include "editor/Gdeditor.h"
#include "ui/Windows.h"
#include "ui/gdhelp.h"

namespace subs {

void registerAllWindows()
{
    // Each window of the program adds its factory here.
    ui::registerWindow(ui::WindowId::Editor, [] { return new Gdeditor; });
    ui::registerWindow(ui::WindowId::Options, [] { return new gdopt; });
    ui::registerWindow(ui::WindowId::Help, [] { return new gdhelp; });
}

void Main()
{
}

} // namespace subs
