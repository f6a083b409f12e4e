#pragma once

// The process entry of the service programs: marks the device library as
// running inside the service, binds the shared service client to the maker's
// brand and runs TRMXService. A POCO exception that escapes is written to
// standard error and gives 70. The slice builders are registered before.
int runServiceEntry(int argc, char** argv);
