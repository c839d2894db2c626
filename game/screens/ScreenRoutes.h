#pragma once

// Fills app's route table with the screens and the scene tables. The launch calls it once, before the game starts.
void installScreenRoutes();
