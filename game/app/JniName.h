#pragma once

// The exported name of a native method: PONY_JNI_NAME(Java_org_ponycare_app_PonyActivity, VideoSuccessCall) is
// Java_org_ponycare_app_PonyActivity_VideoSuccessCall. The prefix may itself be a macro (a build setting).
#define PONY_JNI_PASTE(prefix, method) prefix##_##method
#define PONY_JNI_NAME(prefix, method) PONY_JNI_PASTE(prefix, method)
