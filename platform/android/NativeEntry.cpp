// The native entry of a device build: the host activity calls its static native nativeInit() right after loading
// the library (whose JNI_OnLoad has stored the VM); the platform then drives the installed application's hooks.
#include <jni.h>

#ifdef __ANDROID__
#include <android/log.h>
#else
#include "engine/core/Log.h"
#endif

#include "game/app/GameApplication.h"
#include "game/app/JniName.h"
#include "game/screens/ScreenRoutes.h"

#ifndef PONY_HOST_JNI_PREFIX
#error "PONY_HOST_JNI_PREFIX must be the JNI symbol prefix of the host activity class"
#endif

extern "C" JNIEXPORT void JNICALL PONY_JNI_NAME(PONY_HOST_JNI_PREFIX, nativeInit)(JNIEnv*, jclass) {
#ifdef __ANDROID__
    __android_log_print(ANDROID_LOG_DEBUG, "main", "native entry: installing the game");
#else
    eng::log("main: native entry: installing the game");
#endif
    installScreenRoutes();
    GameApplication::installNew();
}
