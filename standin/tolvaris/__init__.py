"""A stand-in for the CAD host, for development only: one drawing, a command line and a strict monitor.

The packages beside this one (pyvomt, win32com, winreg, qorv_*) are the faces that the modules see.
"""
