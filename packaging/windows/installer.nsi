; SPDX-License-Identifier: GPL-3.0-or-later
; The per-user setup program: no administrator, the programs in
; %LOCALAPPDATA%\Programs\Zentrix, a Start-menu entry, a desktop one if the
; player ticks it, and an entry under the user's installed apps. /S installs
; and uninstalls silently.
;
; makensis -DVERSION=x.y.z -DSTAGE=<portable folder> -DFILES=<list.nsh>
;          -DSIZE_KB=<n> -DICON=<icon.ico> -DOUTFILE=<setup.exe> installer.nsi
; FILES defines the FILE_LIST and UNFILE_LIST macros: one File and one Delete
; line for each file of the stage, so the uninstaller removes only those.
; A 64-bit setup program, as the game is: it also runs where only 64-bit
; programs do (a 64-bit-only Wine).
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user
; The files carry no build time, so the same stage gives the same program.
SetDateSave off

!define APP "A Zentrix"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zentrix"
!include "${FILES}"
!include MUI2.nsh

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Zentrix"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "CompanyName" "${APP}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "GNU General Public License, version 3 or later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartGame
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The game keeps the player's screens in %APPDATA%\zentrix\Levels when its
; start folder has no Levels of its own: the player's folder is that start
; folder, never the install folder.
!macro START_IN_PLAYER_FOLDER
  SetOutPath "$PROFILE"
!macroend

Section "${APP}" Game
  SectionIn RO
  SetOutPath "$INSTDIR"
  !insertmacro FILE_LIST
  WriteUninstaller "$INSTDIR\uninstall.exe"

  !insertmacro START_IN_PLAYER_FOLDER
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\Zentrix.exe" "" "$INSTDIR\Zentrix.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${APP} developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Zentrix.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "Desktop shortcut" Desktop
  !insertmacro START_IN_PLAYER_FOLDER
  CreateShortcut "$DESKTOP\${APP}.lnk" "$INSTDIR\Zentrix.exe" "" "$INSTDIR\Zentrix.exe" 0
SectionEnd

Function StartGame
  !insertmacro START_IN_PLAYER_FOLDER
  Exec '"$INSTDIR\Zentrix.exe"'
FunctionEnd

; Only what the setup program put there: a screen the player left in the
; install folder stays, and so does the folder holding it.
Section "Uninstall"
  !insertmacro UNFILE_LIST
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR\Levels"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP}.lnk"
  Delete "$DESKTOP\${APP}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
