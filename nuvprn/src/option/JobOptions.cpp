#include <nuvprn/option/JobOptions.h>

#include <initializer_list>

namespace nuvprn::processor::raw::option {

JobOptions::JobOptions()
    : document_(new GDataOptions()), card_(new GDataOptions()), front_(new GDataOptions()),
      back_(new GDataOptions())
{
}

JobOptions::~JobOptions()
{
    delete document_;
    delete card_;
    delete front_;
    delete back_;
}

void JobOptions::cleanUp()
{
    for (GDataOptions* set : {document_, card_, front_, back_}) {
        set->cleanUp();
    }
}

bool JobOptions::setBothFacesOptions(NuvGdiOptions::Keys key, int value)
{
    bool front = front_ != nullptr && front_->setOption(key, value);
    bool back = back_ != nullptr && back_->setOption(key, value);
    return front && back;
}

} // namespace nuvprn::processor::raw::option
