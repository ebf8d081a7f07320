; The Windows installer of Súradnice (scripts/build-windows.sh makes it):
;   makensis -DVERSION=0.91 -DSTAGE=<installed tree> -DICON=suradnice.ico -DOUTFILE=<setup.exe> suradnice.nsi
; It installs the tree that `cmake --install` and the Qt DLLs make into
; Program Files\Suradnice, with a Start-menu entry, the .sur exercise files opened by the
; program and shown with its icon, and an uninstaller. /S installs silently.
; A 64-bit installer for the 64-bit program (and for Wine without its 32-bit part).
Target amd64-unicode
!include "MUI2.nsh"

Name "Súradnice ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Suradnice"
InstallDirRegKey HKLM "Software\Suradnice" "InstallDir"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "Súradnice ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\bin\suradnice.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Suradnice"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\share\doc\suradnice\copyright"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Slovak"

Section "Súradnice"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\odinstalovat.exe"
  WriteRegStr HKLM "Software\Suradnice" "InstallDir" "$INSTDIR"

  CreateShortCut "$SMPROGRAMS\Súradnice.lnk" "$INSTDIR\bin\suradnice.exe" "" \
      "$INSTDIR\bin\suradnice.exe" 0 SW_SHOWNORMAL "" "Výpočet súradníc bodov v rovinnej geodézii"

  ; The exercise files (.sur): opened by the program, shown with its icon.
  WriteRegStr HKLM "Software\Classes\.sur" "" "Suradnice.Cvicenie"
  WriteRegStr HKLM "Software\Classes\Suradnice.Cvicenie" "" "Cvičenie programu Súradnice"
  WriteRegStr HKLM "Software\Classes\Suradnice.Cvicenie\DefaultIcon" "" \
      '"$INSTDIR\bin\suradnice.exe",0'
  WriteRegStr HKLM "Software\Classes\Suradnice.Cvicenie\shell\open\command" "" \
      '"$INSTDIR\bin\suradnice.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Súradnice"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Súradnice developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\bin\suradnice.exe",0'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\odinstalovat.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\odinstalovat.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Súradnice.lnk"
  ReadRegStr $0 HKLM "Software\Classes\.sur" ""
  StrCmp $0 "Suradnice.Cvicenie" 0 +2
    DeleteRegKey HKLM "Software\Classes\.sur"
  DeleteRegKey HKLM "Software\Classes\Suradnice.Cvicenie"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Suradnice"
  RMDir /r "$INSTDIR\bin"
  RMDir /r "$INSTDIR\share"
  Delete "$INSTDIR\odinstalovat.exe"
  RMDir "$INSTDIR"
SectionEnd
