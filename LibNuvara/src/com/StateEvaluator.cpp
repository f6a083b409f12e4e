/*
 * Gives the evaluator base class its out-of-line destructor definition.
 */
#include <nuvara/com/StateEvaluator.h>

namespace nuvara {

StateEvaluator::~StateEvaluator() = default;

} // namespace nuvara
