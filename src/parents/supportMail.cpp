/*
 * Composes the recipient, subject and body from the device and build facts, and leaves the sending
 * to the caller.
 */
#include "parents/supportMail.h"

#include "engine/viewport.h"

namespace pemberlin {

Mail supportMail(const Device& device, const BuildSettings& version) {
    const std::string suffix(Viewport(device).imageSuffix());
    const std::string pixels = std::to_string(device.pixelWidth) + "x" + std::to_string(device.pixelHeight);

    std::string body = "\n\n\n-------- My Device Info --------";
    // The base image size has no suffix, so it is written out as @1x to keep the line readable.
    body += "\nScreen: " + (suffix.empty() ? "@1x" : suffix) + ", " + pixels;
    body += "\nVersion: " + version.appVersion;
    body += "\nDevice: " + device.platformName + " " + device.platformVersion + ", " + device.model;
    body += "\nStore: " + version.appStore;
    return {version.supportAddress, "Support for " + std::string(appName), body};
}

} // namespace pemberlin
