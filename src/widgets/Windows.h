#pragma once
// Window lifetimes. Each window is one object for the whole run: loading
// builds its widgets and runs its loading steps (only when not loaded),
// closing drops the widgets and stops their timers but keeps the variables.
#include <QPointer>
#include <QWidget>
#include <functional>

namespace ui {

enum class WindowId { Game, Editor, Options, Help, Records, Splash };

class Window {
public:
    virtual ~Window();
    bool isLoaded() const { return root_ != nullptr; }
    QWidget* widget() const { return root_; }

    // Builds the widgets and runs the loading steps; nothing when loaded.
    void load();
    // Loads if needed, shows (not modal) and brings it to the front.
    void show();
    // Stops the timers and drops the widgets; the variables stay.
    void close();

protected:
    // The widget tree, with every control at its place.
    virtual QWidget* create() = 0;
    // The loading steps, run once per loading before the window is shown.
    virtual void onLoad() {}
    // Called when the widgets are gone: forget pointers to controls.
    virtual void onClose() {}

private:
    QPointer<QWidget> root_;
};

// The program's windows, made on first use by the factories given here.
void registerWindow(WindowId id, std::function<Window*()> factory);
// The window object (made on first use); nullptr when none is registered.
Window* window(WindowId id);
template <class T> T* windowAs(WindowId id) { return dynamic_cast<T*>(window(id)); }

// Loads and shows a window; the current one stays open.
void open(WindowId id);
// Loads and shows the target, then closes the window that led there.
void switchTo(WindowId target, Window* current);

// Ends the program at once: no question, no window closed one by one.
void endProgram();
// Tests: what ending the program does instead (nullptr restores the real end).
void setEndProgram(std::function<void()> handler);
// Tests: closes every loaded window and forgets every window object.
void resetWindows();

} // namespace ui
