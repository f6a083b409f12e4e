#pragma once

#include <QString>

#include <string>

namespace slice::device {

// The printers that this service has put under its supervision, kept in
// the service's state folder so that they outlive the process: one empty
// file per printer. A printer whose supervisor lock this service raised and
// never released (it was killed, or its stop could not reach the printer)
// still has its record when the service starts again, which tells that lock
// from another service's. Beside it, the printer session that one of the
// service's print jobs holds on the printer ("Psid;2;180"), so that a run
// killed during a job gives that session back at its next start instead of
// waiting for the printer to time it out.
class SupervisionRecord
{
public:
    // The fixed folder of the records.
    static constexpr const char* kFolder = "/opt/nuvara/var/lib/nuvservice/supervised";

    // True when the printer's record is there.
    static bool Has(const QString& printer);
    // Records the printer before its lock is raised; false (logged) when the
    // record could not be written to disk.
    static bool Write(const QString& printer);
    // Forgets the printer once its lock is released.
    static void Remove(const QString& printer);

    // Records the session (1 to 65535) before a print job takes it: written
    // whole or not at all (a new file renamed over the old one); false
    // (logged) when it could not be written to disk.
    static bool WriteJobSession(const QString& printer, unsigned short session);
    // The recorded job session, 0 when there is none or its file does not
    // hold one.
    static unsigned short JobSession(const QString& printer);
    // Forgets the job session once it is given back; nothing when none is recorded.
    static void RemoveJobSession(const QString& printer);

private:
    static std::string _Path(const QString& printer);
    static std::string _JobSessionPath(const QString& printer);
};

} // namespace slice::device
