@echo off
rem The lines that a Windows build script uses to stop on a failed run of the
rem tool, tried on a run that fails. tarvok ends with -1 there, and "if errorlevel
rem 1" means "1 or more", which -1 is not; "if not %errorlevel%==0" catches it.
"%~1" no-such-file.gba >nul
if errorlevel 1 echo if errorlevel 1: caught
if not %errorlevel%==0 echo if not errorlevel==0: caught
echo errorlevel=%errorlevel%
