#pragma once
// The platform's message box behind an interface: the interface thread shows
// real boxes, tests script their answers.

#include <QString>

// Style bits as the program's callers pass them.
enum MessageBoxStyle : int {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_DEFBUTTON2 = 0x100,
    MB_TOPMOST = 0x40000,
};

enum class MessageBoxAnswer { Ok, Cancel, Yes, No, Closed, NotShown };

class IMessageBoxService {
public:
    virtual ~IMessageBoxService() = default;
    // Shows a modal box and returns the user's answer. `systemPlacement` skips
    // the program's own placement of the box.
    virtual MessageBoxAnswer show(const QString &title, const QString &text, int style,
                                  bool systemPlacement = false) = 0;
};

namespace MessageBoxes {
// The service in use, or nullptr (then no box can be shown).
IMessageBoxService *service();
void setService(IMessageBoxService *service);
} // namespace MessageBoxes
