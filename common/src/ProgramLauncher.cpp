/*
 * Starts detached programs with QProcess behind an interface; the shared launcher is made on first
 * use and never deleted, so references to it last until exit.
 */
#include <nuvcommon/ProgramLauncher.h>

#include <QProcess>

namespace {

class DetachedProgramLauncher : public ProgramLauncher
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

} // namespace

ProgramLauncher::~ProgramLauncher() = default;

ProgramLauncher& ProgramLauncher::system()
{
    static DetachedProgramLauncher* launcher = new DetachedProgramLauncher;
    return *launcher;
}
