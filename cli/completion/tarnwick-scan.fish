# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for tarnwick-scan: its options, the values of --format, and
# folders for PATH.

complete -c tarnwick-scan -f -a '(__fish_complete_directories)'
complete -c tarnwick-scan -s s -l exclude-system -d 'Leave out hidden system entries'
complete -c tarnwick-scan -s d -l exclude-directories -d 'Leave out hidden directories'
complete -c tarnwick-scan -s e -l exe-only -d 'List only .exe, .dll, .sys and .drv entries'
complete -c tarnwick-scan -s a -l all -d 'Also examine and enter entries whose names begin with a full stop'
complete -c tarnwick-scan -s u -l unhide -d 'Then clear the hidden attribute of every listed entry'
complete -c tarnwick-scan -s F -l findings -d 'Write what a shortcut virus leaves, each with its reason'
complete -c tarnwick-scan -s R -l restore -d 'Restore a stick a shortcut virus hit: quarantine decoys and payloads, unhide what it hid'
complete -c tarnwick-scan -l restore-all -d 'Restore, also unhiding every other hidden entry'
complete -c tarnwick-scan -s y -l yes -d 'Carry out the plan of --restore without asking'
complete -c tarnwick-scan -l undo -d 'Take back the last unhide or restore'
complete -c tarnwick-scan -s f -l format -x -a 'line path csv json' -d 'Write records in this format'
complete -c tarnwick-scan -s 0 -l null -d 'End every record with NUL instead of a line end'
complete -c tarnwick-scan -s D -l drives -d 'List the volumes that can be scanned'
complete -c tarnwick-scan -s h -l help -d 'Show the usage text'
complete -c tarnwick-scan -s V -l version -d 'Show the version'
