#include "game/arcade/CarParkingView.h"

#include "engine/core/Log.h"

eng::Scene* CarParkingView::createScene() {
    return Screen_Template::createScene<CarParkingView>();
}

CarParkingView::CarParkingView() : Screen_Template({}) {}

void CarParkingView::buildContent() {
    eng::log("CarParkingView is not built yet");
}
