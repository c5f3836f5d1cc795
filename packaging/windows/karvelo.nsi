; Karvelo's Windows installer (nsis, 64-bit). Made by scripts/package-windows.sh:
;   makensis -DVERSION=0.1 -DSOURCE=<the deployed folder> -DFILES=<files.nsh> -DOUTFILE=<setup.exe> karvelo.nsi
; FILES is made from the deployed folder's listing: one File line and one
; Delete line per file, so that the uninstaller removes exactly what was
; installed and nothing the user made (reports stay where they were written).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define PRODUCT "Karvelo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Karvelo"
!define BEAM_CLASS "Karvelo.Beam"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
; Per user, without administrator rights: the user's own program folder.
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Karvelo"
InstallDirRegKey HKCU "Software\Karvelo" "InstallDir"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${SOURCE}/karvelo.ico"
!define MUI_UNICON "${SOURCE}/karvelo.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\karvelo.exe"
!define MUI_FINISHPAGE_RUN_TEXT "启动 Karvelo"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${SOURCE}/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "Karvelo 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "GPL-3.0-or-later"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

; Where the report file and beam files land: a folder of the user's own,
; made at install time; the shortcuts start Karvelo in it.
!macro CreateWorkShortcut LINK
  CreateDirectory "$DOCUMENTS\Karvelo"
  SetOutPath "$DOCUMENTS\Karvelo"
  CreateShortcut "${LINK}" "$INSTDIR\karvelo.exe" "" "$INSTDIR\karvelo.exe" 0
  SetOutPath "$INSTDIR"
!macroend

Section "Karvelo（必需）" SecMain
  SectionIn RO
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Karvelo"
  !insertmacro CreateWorkShortcut "$SMPROGRAMS\Karvelo\Karvelo.lnk"

  ; Beam files (.karvelo) open in Karvelo, which then works in Documents\Karvelo
  ; as from the shortcuts (--desktop), not in the beam file's folder.
  WriteRegStr HKCU "Software\Classes\.karvelo" "" "${BEAM_CLASS}"
  WriteRegStr HKCU "Software\Classes\${BEAM_CLASS}" "" "Karvelo 梁输入文件"
  WriteRegStr HKCU "Software\Classes\${BEAM_CLASS}\DefaultIcon" "" "$INSTDIR\karvelo.exe,0"
  WriteRegStr HKCU "Software\Classes\${BEAM_CLASS}\shell\open\command" "" '"$INSTDIR\karvelo.exe" --desktop "%1"'

  ; "Apps & features"
  WriteRegStr HKCU "Software\Karvelo" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Karvelo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Karvelo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\karvelo.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "桌面快捷方式" SecDesktop
  !insertmacro CreateWorkShortcut "$DESKTOP\Karvelo.lnk"
SectionEnd

LangString DESC_SecMain ${LANG_SIMPCHINESE} "Karvelo 窗口程序、命令行程序 karvelo-calc 与计算书所用字体。"
LangString DESC_SecDesktop ${LANG_SIMPCHINESE} "在桌面上放一个 Karvelo 快捷方式。"
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecMain} $(DESC_SecMain)
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} $(DESC_SecDesktop)
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section "Uninstall"
  ; The installed files by name, then their folders if empty: never a folder
  ; with whatever else it holds.
  !define KARVELO_UNINSTALL
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Karvelo\Karvelo.lnk"
  RMDir "$SMPROGRAMS\Karvelo"
  Delete "$DESKTOP\Karvelo.lnk"

  ReadRegStr $0 HKCU "Software\Classes\.karvelo" ""
  StrCmp $0 "${BEAM_CLASS}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.karvelo"
  DeleteRegKey HKCU "Software\Classes\${BEAM_CLASS}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Karvelo"
SectionEnd
