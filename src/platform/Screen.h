#pragma once

class QWidget;

// Moves a window so that its outer frame stands in the middle of its screen.
void CentreOnScreen(QWidget& window);
