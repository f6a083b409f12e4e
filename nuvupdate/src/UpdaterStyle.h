#pragma once

// Sets the updater's style sheet on the application: the pop-up style sheet,
// followed by its right-to-left layer while the application is laid out
// right to left. Call it again after each change of the layout direction.
// GUI thread.
void applyUpdaterStyle();
