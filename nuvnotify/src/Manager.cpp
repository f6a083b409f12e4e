#include "Manager.h"

Manager::Manager(EventDispatcher* dispatcher) : QWidget(nullptr), _dispatcher(dispatcher) {}

Manager::~Manager() = default;
