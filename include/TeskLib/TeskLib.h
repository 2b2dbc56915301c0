#pragma once

// The whole public interface of the library.

#include <TeskLib/AccWrapper.h>
#include <TeskLib/Any.h>
#include <TeskLib/BaseGUIObject.h>
#include <TeskLib/ColorDlg.h>
#include <TeskLib/Config.h>
#include <TeskLib/Dialog.h>
#include <TeskLib/DrawElement.h>
#include <TeskLib/Encrypter.h>
#include <TeskLib/Enums.h>
#include <TeskLib/Event.h>
#include <TeskLib/Exception.h>
#include <TeskLib/FileDialog.h>
#include <TeskLib/FileDialogExCustom.h>
#include <TeskLib/FontData.h>
#include <TeskLib/Geometry.h>
#include <TeskLib/GroupBox.h>
#include <TeskLib/HyperLinkElement.h>
#include <TeskLib/Label.h>
#include <TeskLib/Line.h>
#include <TeskLib/Logger.h>
#include <TeskLib/MessageBox.h>
#include <TeskLib/ObjectFactory.h>
#include <TeskLib/Palette.h>
#include <TeskLib/ProgressBar.h>
#include <TeskLib/RGBColor.h>
#include <TeskLib/Region.h>
#include <TeskLib/Signal.h>
#include <TeskLib/SizePolicy.h>
#include <TeskLib/SkinManager.h>
#include <TeskLib/SkinManagerColor.h>
#include <TeskLib/TSTranslationUnit.h>
#include <TeskLib/TeskLibUtils.h>
#include <TeskLib/Translator.h>
#include <TeskLib/WeakLink.h>
