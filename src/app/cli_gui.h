// The Qt Gui application that gearcap-cli's drawings need for their fonts, on the offscreen platform.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace gearcap {

// A Gui application on the offscreen platform when none runs yet (no display is used), else null;
// Qt's notes about the platform are kept off stderr, only its errors reach it.
std::unique_ptr<QGuiApplication> offscreenGuiApplication();

} // namespace gearcap
