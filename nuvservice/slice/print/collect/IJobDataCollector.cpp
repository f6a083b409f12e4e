// The interface's meta-object: the header's moc output is compiled with this
// source.
#include "slice/print/collect/IJobDataCollector.h"
