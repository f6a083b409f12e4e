#pragma once

#include <cstdint>

namespace nuvcore {

// The result of a slice method over the inter-slice bus and of the parts
// behind it (job supervisors, language monitors, unexpected-event manager,
// resource manager): 0 for success, any other value a failure. The values
// are fixed: they travel to the request server, which translates them into
// the codes of its replies, and they are logged as numbers. The enumeration
// is unscoped over a 32-bit integer so that a code converts to the int the
// bus answers; write it qualified, as ErrorCode::kFailed. A value that is not
// listed here may still come back from a callee and is passed on unchanged.
enum ErrorCode : std::int32_t
{
    kOk = 0,
    // The call itself failed: slice not initialised or interrupted, unknown
    // method, missing object, or a failure without a more precise code.
    kFailed = 1,

    // Request servers (Server slice).
    kServerStartFailed = 3,
    kServerStopFailed = 4,
    kServerSetParameterFailed = 5,
    kServerRunning = 6,          // a parameter cannot change while the server runs
    kServerParameterInvalid = 7, // the parameter's value is refused
    kServerGetParameterFailed = 8,
    kServerParameterKeyInvalid = 9,

    // Devices list (Devices slice).
    kDevicesStartFailed = 10,
    kDevicesAddFailed = 12,
    kDevicesAddInvalidData = 13, // a key the list needs is empty or missing
    kDevicesRemoveFailed = 14,
    kDevicesGetListFailed = 15,
    kDevicesGetNotifInfoFailed = 16,
    kDevicesInvalidParameters = 17,
    kDevicesDeviceNotFound = 18,
    kDevicesUpdateManagedModeFailed = 19,

    // Printer sessions, claims and status (Device slice).
    kDeviceNotFound = 21,
    kDeviceInvalidOperation = 22,  // the printer is not supervised
    kDeviceInvalidParameters = 23, // sessions and send: objects or keys refused
    kDeviceNoCommunication = 25,
    // A write (DCSA_WRITE) that the link failed, while everything the client
    // wrote before it had been answered by the printer: only its own bytes
    // are lost. 25 when bytes before it may be lost with it.
    kDeviceWriteLostAlone = 26,
    kDeviceSendFailed = 33,
    kDeviceInfoInvalidParameters = 37,   // information collection: objects or keys refused
    kDeviceStatusInvalidParameters = 41, // the other methods: objects or keys refused

    // Print jobs (Print slice, job supervisors and what they drive).
    kPrintGetJobsListFailed = 50,
    kPrintInvalidParameters = 51,
    kPrintDeviceNotFound = 52,
    kPrintJobFailed = 53,            // the new job has no supervisor
    kPrintJobParametersMissing = 54, // no printer name
    kPrintSessionInProgress = 56,    // the printer has a job already
    kPrintNoSession = 57,            // no job on the printer
    kPrintInvalidSession = 58,       // no such job, or its supervisor cannot be taken
    kPrintActionInProgress = 59,     // another call holds the job, or it is being destroyed
    // The print-data processor refused the job's data (options it cannot
    // convert, such as a magnetic track that its format cannot hold).
    kPrintProcessingError = 61,
    kPrintJobCanceled = 62,
    // The card did not print and goes again from its start: the print-data
    // processor sends its data again (a card the printer spoiled, one whose
    // feed fed nothing).
    kPrintCardAgain = 63,
    kPrintError = 64,               // the job's state or data does not allow the operation
    kPrintNoEventWaiting = 65,      // no unexpected event waits for an action
    kPrintEventActionNotFound = 66, // the action is not offered for the waiting event
    kPrintDifferentEventWaiting = 67,

    // Resources (Resource slice).
    kResourceBusy = 68, // in use (read with a lock)
    kResourceUpdateRefused = 76,
    kResourceNotFound = 77,
    kResourceLocked = 78,
    kResourceInvalidParameters = 79, // a device event of the wrong type
    kResourceNotPossible = 80,       // not for this resource (persistent, or not locked)

    // Reporting slice.
    kReportingJobEventInvalid = 81,
};

} // namespace nuvcore
