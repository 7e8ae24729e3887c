# Compiled-in settings. A packager overrides them on the cmake command line,
# for example -DVTINST_SERVER_HOST=installer.example.com.
set(VTINST_SERVER_HOST "installer.vantor.invalid" CACHE STRING
    "Host name of the installer server (HTTPS)")
set(VTINST_FIRMWARE_DIR "" CACHE PATH
    "Folder with the real firmware and support images; empty uses generated stand-ins")
set(VTINST_IOS_STORE_URL "https://apps.vantor.invalid/ios" CACHE STRING
    "Page of the mobile app on Apple's App Store")
set(VTINST_ANDROID_STORE_URL "https://apps.vantor.invalid/android" CACHE STRING
    "Page of the mobile app on Google Play")
set(VTINST_MAKER_URL "https://www.vantor.invalid/" CACHE STRING
    "The maker's web site")
set(VTINST_APP_ID "invalid.vantor.Installer" CACHE STRING
    "Reverse-DNS id of the program: names its desktop entry, icon and metadata")
